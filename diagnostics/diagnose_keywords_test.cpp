#include "diagnostics/diagnose_test_table.h"

namespace diag {
namespace {

// Where the keywords and shapes of C around a lost brace name its place:
// "} else", "} while (c);", "extern \"C\"", a table's rows, an
// initializer's ';'.
INSTANTIATE_TEST_SUITE_P(
    Keywords, Diagnosing,
    testing::Values(
        Case{"LostOpenOfALinkageSpecification",
             "#ifdef __cplusplus\n"
             "extern \"C\"\n"
             "#endif\n"
             "int f(void);\n"
             "#ifdef __cplusplus\n"
             "}\n"
             "#endif\n",
             {"6:1 unmatched } -> 2:11 high"}},
        // The last row closes two braces; the row without its own '{' is
        // the one at odds with the rows beside it.
        Case{"LostOpenOfARowAfterAComment",
             "static const config table[5] = {\n"
             "/* 0 */ {0, 0, f_stored},\n"
             "/* 1 */ {4, 4, f_fast},\n"
             "/* 2 */ 4, 5, f_fast},\n"
             "/* 3 */ {4, 6, f_fast},\n"
             "/* 4 */ {8, 16, f_slow}}; /* the last */\n",
             {"4:21 unmatched } -> 4:9 medium"}},
        // "} else" closes an if's block: the nearest if at the '}''s
        // indentation lost its '{', not the one inside it.
        Case{"LostOpenOfAnIfBeforeElse",
             "int f(int a, int b)\n"
             "{\n"
             "\tif (a)\n"
             "\t\tb = 1;\n"
             "\t\tif (b > 4)\n"
             "\t\t\tb = 2;\n"
             "\t} else {\n"
             "\t\tb = 3;\n"
             "\t}\n"
             "\treturn b;\n"
             "}\n",
             {"7:2 unmatched } -> 3:8 high"}},
        Case{"LostOpenOfAnIfBeforeElseInAMacro",
             "#define SET(w, on) \\\n"
             "    do { if (on) \\\n"
             "\t     set(w); } \\\n"
             "\telse \\\n"
             "\t    { unset(w); } } while (0)\n",
             {"3:15 unmatched } -> 2:17 medium"}},
        // The '}' at the '{''s indentation is its own: the item before the
        // other lost its brace.
        Case{"LostOpenOfALastItem",
             "#define ROW(name, n) {                  \\\n"
             "  n, FLAGS, 0, 0,                       \\\n"
             "  step, name ## Name, 0}                \\\n"
             "}\n",
             {"3:24 unmatched } -> 3:23 high"}},
        // "} while (c);" ends a do: its '{' went after the "do".
        Case{"LostOpenOfADoInAMacro",
             "#define SET(w, on) \\\n"
             "    do  if (on) \\\n"
             "\t    { set(w); } \\\n"
             "\telse \\\n"
             "\t    { unset(w); } } while (0)\n",
             {"5:20 unmatched } -> 2:7 medium"}},
        Case{"LostOpenOfADo",
             "void f(int n)\n"
             "{\n"
             "\tdo\n"
             "\t\tn--;\n"
             "\t\tg(n);\n"
             "\t} while (n > 0);\n"
             "}\n",
             {"6:2 unmatched } -> 3:4 high"}},
        // Rows at the margin tell nothing; the ';' that an initializer
        // cannot hold does.
        Case{"LostCloseOfAnInitializerAtTheMargin",
             "const char *tips[] = {\n"
             "\"request_policy:all_shards\",\n"
             "NULL\n"
             ";\n"
             "\n"
             "struct arg args[] = {\n"
             "{\"key\", 1},\n"
             "{0}\n"
             "};\n",
             {"1:22 never-closed { -> 4:1 high"}},
        Case{"LostOpenOfATablesFirstRow",
             "static const config table[3] = {\n"
             "/*      good lazy */\n"
             "/* 0 */ 0, 0, f_stored},\n"
             "/* 1 */ {4, 4, f_fast},\n"
             "/* 2 */ {4, 5, f_fast}};\n",
             {"3:23 unmatched } -> 3:9 medium"}}),
    CaseName);

// Places C's statements rule out, whatever the indentation says, as
// beginners' programs show them.
INSTANTIATE_TEST_SUITE_P(
    Grammar, Diagnosing,
    testing::Values(
        // The loop's block comes back at an else that is not its own: a '}'
        // there would leave the else without its if. The block ends after
        // the else's statement; the else left of the loop's lines makes it
        // less than sure.
        // The '}' went into the comment with the line it ended: no block
        // begins with else, so the if's block ends right before it.
        Case{"ElseRightAfterAnOpenBrace",
             "int main(void)\n"
             "{\n"
             "    int s = 4;\n"
             "    if (s % 2 == 0) {\n"
             "        // printf(\"%d\", s / 2);}\n"
             "    else {\n"
             "        s++;\n"
             "    }\n"
             "    return 0;\n"
             "}\n",
             {"4:21 never-closed { -> 6:5 medium"}},
        Case{"LostCloseOfALoopBeforeAnElseOfItsIf",
             "int f(int a)\n"
             "{\n"
             "    int i;\n"
             "    for (i = 0; i < 3; i++) {\n"
             "        if (a) {\n"
             "            g();\n"
             "        }\n"
             "    else\n"
             "        h();\n"
             "    return 0;\n"
             "}\n",
             {"4:29 never-closed { -> 10:5 medium"}},
        // A loop whose body was never opened, its '}' at the loop's own
        // indentation: the '{' goes after the loop's head, not right after
        // the function's own '{'.
        Case{"LostOpenOfALoopBodyAtTheClosersIndentation",
             "int main(void)\n"
             "{\n"
             "    int i, n = 3;\n"
             "    for(i=0;i<n;i++)\n"
             "\n"
             "    }\n"
             "    return 0;\n"
             "}\n",
             // Medium: the '{' doubled after main's also pairs them all.
             {"6:5 unmatched } -> 4:21 medium"}},
        // The '}' that closes the if's own block may stand before its else.
        Case{"LostCloseOfAnIfsBlockBeforeItsElse",
             "int main(void)\n"
             "{\n"
             "    int i, j, n;\n"
             "    for (i = 0; i < n; i++) {\n"
             "        for (j = 0; j < n; j++) {\n"
             "            if (i == j)\n"
             "            {\n"
             "                if (i > 0)\n"
             "                    printf(\"*\");\n"
             "            else\n"
             "                printf(\" \");\n"
             "        }\n"
             "    }\n"
             "    return 0;\n"
             "}\n",
             {"7:13 never-closed { -> 10:13 high"}}),
    CaseName);

}  // namespace
}  // namespace diag
