// Beginners' programs whose indentation says little: where C's statements
// and the idioms of a first program put the forgotten '}'.
#include "diagnostics/diagnose_test_table.h"

namespace diag {

INSTANTIATE_TEST_SUITE_P(
    Idioms, Diagnosing,
    testing::Values(
        // The body begun on the '{' line and written at the loop's own
        // indentation: a '}' after "i++;" would leave the break outside any
        // loop. The loop ends before main's final return.
        Case{"BreakKeepsItsLoopOpen",
             "int main()\n"
             "{\n"
             "    int i=0,num=3;\n"
             "    while(1)\n"
             "    {i++;\n"
             "    if(i==num)\n"
             "    {\n"
             "        break;\n"
             "    }\n"
             "\treturn 0;\n"
             "}\n",
             {"5:5 never-closed { -> 10:2 medium"}},
        // Both loops' bodies at the loops' own indentation: nothing but the
        // final return of main says where the outer one ends.
        Case{"LoopsEndBeforeMainsReturn",
             "int main(){\n"
             "    int i,j,n=2,a=0;\n"
             "    for(i=0;i<n;i++){\n"
             "    for(j=0;j<n;j++){\n"
             "    a++;\n"
             "    if(a>0){\n"
             "        a--;\n"
             "    }}\n"
             "    return 0;\n"
             "}\n",
             {"3:21 never-closed { -> 9:5 medium"}},
        // Two loops left open, the return indented deeper than both: main's
        // final return still stands in main's block, so both '}' go before it.
        Case{"TwoLoopsEndBeforeMainsReturn",
             "int main(){\n"
             "    int i,j,n=2,a=0,b=1;\n"
             "    for(i=0;i<n;i++){\n"
             "        for(j=0;j<n;j++){\n"
             "            if(a)\n"
             "            {\n"
             "             if(b)\n"
             "             a++;\n"
             "             }\n"
             "             else\n"
             "             b++;\n"
             "\n"
             "             return 0;\n"
             "}\n",
             {"4:25 never-closed { -> 12:1 medium", "3:21 never-closed { -> 12:1 medium"}},
        // main's body begun on the '{' line, its lines at the margin: main's
        // block cannot end before its own return.
        Case{"MainsBlockHoldsItsReturn",
             "int main()\n"
             "{int a=1;\n"
             "if(a>1){a=2;}\n"
             "else{if(a>0){a=3;}\n"
             "else{a=4;};\n"
             "\n"
             "    return 0;\n"
             "}\n",
             {"4:5 never-closed { -> 6:1 medium"}},
        // An else after the '}' of another else: the if's block, opened
        // before, ends right before it.
        Case{"ElseAfterAnElsesBlockClosesTheIf",
             "int main() {\n"
             "int k,n=3,i=0;\n"
             "for (k=1;k<=n;k++){\n"
             "    if(k<=n/2){\n"
             "    i++;\n"
             "    if(k==1){\n"
             "        i=1;}\n"
             "        else{\n"
             "            i=i-1;\n"
             "        }\n"
             "    else{\n"
             "        i=2;\n"
             "    }\n"
             "}\n"
             "\treturn 0;\n"
             "}\n",
             {"4:15 never-closed { -> 11:5 medium"}},
        // The statements after "{ s++;" at the if's indentation, then an
        // else: the if's block ends before the else, not after its first
        // statement.
        Case{"ElseAfterAStatementClosesTheIf",
             "int main()\n"
             "{\n"
             "    int i,j,n=3,s=0;\n"
             "    for(i=0;i<n;i++)\n"
             "        {\n"
             "            if(i>j)\n"
             "            { s++;\n"
             "                j=i;\n"
             "            i=j;\n"
             "            s++;\n"
             "\n"
             "            else\n"
             "            continue;\n"
             "        }\n"
             "    return 0;\n"
             "}\n",
             {"7:13 never-closed { -> 11:1 medium"}},
        // A block whose lines stand at its head's indentation ends where
        // the code comes back left of the head.
        Case{"FlatBlockEndsWhereCodeComesBackLeft",
             "int main()\n"
             "{\n"
             "    int i,j,n=3,m=0;\n"
             "    for(i=0;i<n;i++){\n"
             "        for(j=i+1;j<n;j++){\n"
             "            if(j>i){\n"
             "            m++;\n"
             "        }\n"
             "    }\n"
             "    m=m+1;\n"
             "    return 0;\n"
             "}\n",
             {"6:20 never-closed { -> 8:9 medium"}},
        // A second loop over the same variable begins after the first ends.
        Case{"SecondLoopOverTheSameVariable",
             "int main(){\n"
             " int i,sum=0;\n"
             " for(i=0;i<4;i++){\n"
             " sum=sum+i;\n"
             "\n"
             " for(i=0;i<10;i++){\n"
             "    sum--;\n"
             " }\n"
             "    return 0;\n"
             "}\n",
             {"3:18 never-closed { -> 5:1 medium"}},
        // A block ends with its return: the code after it is the function's.
        Case{"BlockEndsWithItsReturn",
             "int s(int i,int d){\n"
             "    if(i==d){\n"
             "    int p=0;\n"
             "     return p;\n"
             "    return 2*s(i-1,d);\n"
             "}\n",
             {"2:13 never-closed { -> 5:5 medium"}},
        // main written at the margin lost its '}' at the end: an if after a
        // '}' at the margin is still main's, so main ends with the text.
        Case{"MainAtTheMarginEndsWithTheText",
             "int main()  {\n"
             "int i,n=2;\n"
             "for(i=1;i<=n;i++){\n"
             "    n--;\n"
             "}\n"
             "if(n==1){\n"
             "    n=0;\n"
             "}\n",
             {"1:13 never-closed { -> 8:2 medium"}},
        // An else after the block of a loop that is an if's own statement
        // follows that if: the '}' that was lost is the function's.
        Case{"ElseAfterTheLoopOfAnUnbracedIf",
             "void f(int len, char *buffer)\n"
             "{\n"
             "  if (len >= 64)\n"
             "    {\n"
             "      if (buffer)\n"
             "        while (len > 64)\n"
             "          {\n"
             "            len -= 64;\n"
             "          }\n"
             "      else\n"
             "        {\n"
             "          len = 0;\n"
             "        }\n"
             "    }\n",
             {"2:1 never-closed { -> 14:6 high"}},
        // main closed too early: its return stands after the '}'. A '{'
        // after that '}' would open a block at file scope, which C has
        // not: the '}' is one too many.
        Case{"FunctionClosedBeforeItsReturn",
             "int main()\n"
             "{\n"
             "int a;\n"
             "if(a)\n"
             "{a=1;}\n"
             "if(a)\n"
             "{a=2;}\n"
             "}\n"
             "    return 0;\n"
             "}\n",
             {"8:1 unmatched } extra medium"}},
        // ... but a '}' after the function's own is still the one too many.
        Case{"ExtraBraceAfterTheFunction",
             "int main()\n"
             "{\n"
             "    int a = 0;\n"
             "    if (a > 0)\n"
             "        a = 1;\n"
             "    else\n"
             "        a = 2;\n"
             "    return 0;\n"
             "}\n"
             "}\n",
             {"10:1 unmatched } extra high"}},
        // The '}' a column left of the if's line closes the if's body, the
        // next the loop's: the '{' went after the if's head. One pair at the
        // body's indentation ("}" under "if") is no style of indented braces.
        Case{"OpenerAfterAnUnbracedIf",
             "int f(int num){\n"
             "int i;\n"
             "     for(i=2;i<num;i++){\n"
             "        if(num%i==0)\n"
             "             return 0;\n"
             "       }\n"
             "     }\n"
             "   return 1;\n"
             "}\n",
             {"6:8 unmatched } -> 4:21 medium"}},
        // An unbraced if whose lines go on at its own indentation is no
        // place for the '{': its block would end elsewhere.
        Case{"NoOpenerAfterAnIfWhoseBodyIsOneLine",
             "void f(int n){\n"
             "    int i, j;\n"
             "    for (i = 0; i < n; i++)\n"
             "        for (j = 1; j <= n; j++){\n"
             "            if (j == n)\n"
             "            g(1);\n"
             "            else\n"
             "            g(2);\n"
             "            g(3);\n"
             "        }\n"
             "        n++;\n"
             "    }\n"
             "}\n",
             {"12:5 unmatched } -> 3:28 high"}},
        // A block that no head begins, closed right after its own line,
        // scopes nothing: its '{' is one too many.
        Case{"OneLineBareBlockIsABraceTooMany",
             "int main()\n"
             "{\n"
             "    int a;\n"
             "    scanf(\"%d\",&a);\n"
             "    {printf(\"x %d\",a);\n"
             "    while (a>0){\n"
             "    a=a/10;\n"
             "    }\n"
             "    return 0;\n"
             "}\n",
             {"5:5 never-closed { extra medium"}},
        // No '{' stands between if and its '('.
        Case{"BraceBetweenIfAndItsParenthesis",
             "int main(){\n"
             "    int i,N;\n"
             "    if{(N>0){\n"
             "    for(i=1;i>N;i++){\n"
             "    N--;\n"
             "    }\n"
             "    }\n"
             "    return 0;\n"
             "}\n",
             {"3:7 never-closed { extra medium"}},
        // main's final return is main's last statement before the function
        // after it, not only the text's last: the loop ends before it.
        Case{"MainsReturnBeforeTheNextFunction",
             "int length(char s[]);\n"
             "int main() {\n"
             "\tint i,c=0;\n"
             "\tfor(i=0;i<5;i++){\n"
             "\t    if(i==2){\n"
             "\t      c=0;}\n"
             "\t      if(c!=2)\n"
             "\t        c++;\n"
             "\t      else{\n"
             "\t          i=i+1;}\n"
             "\treturn 0;}\n"
             "\n"
             "int length(char s[]){\n"
             "    int i=0;\n"
             "    return i;}\n",
             {"4:18 never-closed { -> 11:2 medium"}}),
    CaseName);

}  // namespace diag
