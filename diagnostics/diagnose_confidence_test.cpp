// How sure a guess says it is: "high" only where the text's indentation
// holds and nothing but it names the place; a brace that no head begins,
// left open, may be one typed too many.
#include "diagnostics/diagnose_test_table.h"

namespace diag {

INSTANTIATE_TEST_SUITE_P(
    Confidence, Diagnosing,
    testing::Values(
        // Blocks written at their heads' indentation: the indentation
        // cannot tell where the outer loop ends.
        Case{"FlatBlocksAreNotSure",
             "int main(){\n"
             " int n,i,j,c=1;\n"
             " for(i=1;i<=n;i++)\n"
             " {for(j=1;j<=n;j++)\n"
             " scanf(\"%d\",&c);\n"
             " if(i==j)\n"
             " {if(c!=1)\n"
             " c=0;\n"
             " }\n"
             " else\n"
             " {if(c!=0)\n"
             " c=0;\n"
             " }\n"
             " if(c==1)\n"
             " printf(\"yes\");\n"
             " return 0;\n"
             "}\n",
             {"4:2 never-closed { -> 6:2 medium"}},
        // A loop at the margin inside main: where the indentation broke off
        // once, it may have broken off at the lost brace too.
        Case{"ALineLeftOfItsBlockIsNotSure",
             "int main() {\n"
             "\tint n,i,j,k;\n"
             "\tfor(i=1;i<=n;i++)\n"
             "\t{\n"
             "\t    for(k=1;k<=n-i;k++)\n"
             "\t{printf(\" \");}\n"
             "for(j=1;j<=2*i-1;j++){\n"
             "    printf(\"*\");\n"
             "    printf(\"\\n\");\n"
             "}\n"
             "\treturn 0;\n"
             "\t}\n",
             {"4:2 never-closed { -> 7:1 medium"}},
        // A loop open down to main's final return may have ended before the
        // lines that print its result; an if's block has no such doubt.
        Case{"ALoopOpenToMainsReturnIsNotSure",
             "int main(void)\n"
             "{\n"
             "    int i, n = 3, s = 0;\n"
             "    for (i = 0; i < n; i++) {\n"
             "        s += i;\n"
             "        printf(\"%d\\n\", s);\n"
             "    return 0;\n"
             "}\n",
             {"4:29 never-closed { -> 7:5 medium"}},
        Case{"AnIfOpenToMainsReturnIsSure",
             "int main(void)\n"
             "{\n"
             "    int n = 3, s = 0;\n"
             "    if (n > 0) {\n"
             "        s += n;\n"
             "        printf(\"%d\\n\", s);\n"
             "    return 0;\n"
             "}\n",
             {"4:16 never-closed { -> 7:5 high"}},
        // main's end went into the comment that takes out the second loop:
        // the '}' that goes back may be that comment's.
        Case{"ABraceInTheCommentAfterThePlaceIsNotSure",
             "int main() {\n"
             "    int i;\n"
             "    for(i=1;i<=3;i++)\n"
             "    {\n"
             "        printf(\"*\");\n"
             "    }\n"
             "    /*for(i=1;i<=3;i++)\n"
             "    {\n"
             "        printf(\"-\");\n"
             "    }\n"
             "    return 0;\n"
             "}*/\n",
             {"1:12 never-closed { -> 6:6 medium"}},
        // A brace that no head begins, whose block would run to the end of
        // the loop around it: it is one too many, and the loop's '}' is its.
        Case{"ABareBlockToItsOwnersEndIsOneTooMany",
             "int main(){\n"
             "   int n,i,j,c=0;\n"
             "  for(i=1;i<=n;i++)\n"
             "  {\n"
             "      for(j=1;j<=n;j++)\n"
             "      {\n"
             "          c++;\n"
             "      }i=j;\n"
             "\n"
             "     {\n"
             "      if(i==1)\n"
             "      {\n"
             "          c++;\n"
             "      }\n"
             "  }\n"
             "   printf(\"%d\",c);\n"
             "   return 0;\n"
             "}\n",
             {"10:6 never-closed { extra medium"}},
        // One that code at the outer indentation follows keeps its block.
        Case{"ABareBlockThatEndsMidwayIsClosed",
             "void f(int a)\n"
             "{\n"
             "    int b = 0;\n"
             "    a++;\n"
             "    {\n"
             "        int t = a;\n"
             "        b = t;\n"
             "    a = b;\n"
             "    g(a);\n"
             "}\n",
             {"5:5 never-closed { -> 8:5 medium"}}),
    CaseName);

}  // namespace diag
