#include "diagnostics/diagnose_test_table.h"

namespace diag {
namespace {

// Where a bracket was lost in a conditional's later branch or in a macro
// body, and the macro pairs that excuse a body.
INSTANTIATE_TEST_SUITE_P(
    Preprocessor, Diagnosing,
    testing::Values(
        Case{"OneBranchOfAConditionalCounts",
             "void f(int x) {\n"
             "#ifdef A\n"
             "    if (x) {\n"
             "#else\n"
             "    if (!x) {\n"
             "#endif\n"
             "        g();\n"
             "    }\n"
             "}\n",
             {}},
        Case{"LostCloseInALaterBranch",
             "#if defined(NOCVT)\n"
             "#define tonum(L, i) 0\n"
             "#else\n"
             "static int tonum(lua_State *L, int arg) {\n"
             "    if (lua_type(L, arg) == LUA_TNUMBER) {\n"
             "        lua_pushvalue(L, arg);\n"
             "        return 1;\n"
             "    else {\n"
             "        return 0;\n"
             "    }\n"
             "}\n"
             "#endif\n",
             {"5:42 never-closed { -> 8:5 high"}},
        Case{"LostCloseInTheFirstBranchIsFoundOnce",
             "void f(int x) {\n"
             "#ifdef A\n"
             "    if (x) {\n"
             "        g();\n"
             "#else\n"
             "    if (!x) {\n"
             "        h();\n"
             "    }\n"
             "#endif\n"
             "}\n",
             {"3:12 never-closed { -> 4:13 high"}},
        Case{"LostParenInANestedLaterBranch",
             "#ifdef A\n"
             "int a;\n"
             "#else\n"
             "#ifdef B\n"
             "int b = f(1);\n"
             "#else\n"
             "int b = f(2;\n"
             "#endif\n"
             "#endif\n",
             {"7:10 never-closed ( -> 7:12 high"}},
        Case{"LostOpenAtTheStartOfALaterBranch",
             "int f(int x) {\n"
             "    x++;\n"
             "#if defined(A)\n"
             "    {\n"
             "        g(x);\n"
             "    }\n"
             "#else\n"
             "        h(x);\n"
             "    }\n"
             "#endif\n"
             "    return x;\n"
             "}\n",
             {"9:5 unmatched } -> 7:6 high"}},
        Case{"LostOpenOfAnInitializerMacroBody",
             "#define FUNC(zName, nArg) \\\n"
             "  nArg, FLAG_A|FLAG_B, \\\n"
             "   0, #zName, {0} }\n"
             "static const struct f funcs[] = {\n"
             "  FUNC(a, 1),\n"
             "};\n",
             {"3:19 unmatched } -> 2:3 medium"}},
        Case{"LostOpenOfAnOldStyleDefinition",
             "local int f(a, b)\n"
             "    int a;\n"
             "    char *b;\n"
             "\n"
             "    int c = a;\n"
             "    return c + *b;\n"
             "}\n",
             {"7:1 unmatched } -> 3:13 high"}},
        Case{"LostOpenOfATableRowInALaterBranch",
             "static struct opt options[] = {\n"
             "    {\"a\", 1,\n"
             "#ifdef A\n"
             "\t{2, 3}\n"
             "#else\n"
             "\t 0, 0}\n"
             "#endif\n"
             "    },\n"
             "    {\"b\", 4,\n"
             "\t{5, 6}},\n"
             "};\n",
             {"6:7 unmatched } -> 6:3 medium"}},
        Case{"BranchesAboutCplusplusMayDiffer",
             "#ifdef __cplusplus\n"
             "extern \"C\" {\n"
             "#else\n"
             "#define EXTERN extern\n"
             "#endif\n"
             "int f(void);\n"
             "#ifdef __cplusplus\n"
             "}\n"
             "#endif\n",
             {}},
        Case{"LostCloseInAMacroBody",
             "#define CHECK(x) \\\n"
             "    do { \\\n"
             "        if (!(x)) { \\\n"
             "            fail(#x); \\\n"
             "    } while (0)\n"
             "int f(void);\n",
             {"3:19 never-closed { -> 5:5 high"}},
        Case{"LostOpenInAMacroBody",
             "#define SWAP(a, b) \\\n"
             "    do \\\n"
             "        int t = a; a = b; b = t; \\\n"
             "    } while (0)\n",
             {"4:5 unmatched } -> 2:7 high"}},
        Case{"LostOpenOfAStatementExpression",
             "#define ROOM(o) \\\n"
             "  __extension__ \\\n"
             "    ( struct ob const *o1 = (o); \\\n"
             "       o1->limit - o1->next; })\n"
             "int x;\n",
             {"4:30 unmatched } -> 3:6 high"}},
        Case{"LostOpenAtTheStartOfAMacroBody",
             "#define MUL(x, y, z)\t int32_t l = (long)(x) * (long)(y); \\\n"
             "\t\t(z)[0] = LOW(l); (z)[1] = HIGH(l); }\n"
             "int x;\n",
             {"2:38 unmatched } -> 1:23 medium"}},
        Case{"LostParenClosesAtTheBodysEnd",
             "#define ALLOC_ARRAY(p, nr) \\\n"
             "\t((p) = SIZE_MAX / sizeof(*(p)) >= (size_t)(nr) \\\n"
             "\t\t? malloc((nr) * sizeof(*(p))) \\\n"
             "\t\t: NULL\n"
             "int x;\n",
             {"2:2 never-closed ( -> 4:9 medium"}},
        Case{"LostParenOfAParameterListBeforeASplice", "#define F(a \\\n  ((a) + 1)\nint x;\n",
             {"1:10 never-closed ( -> 1:12 high"}},
        Case{"LostParenOfAParameterList", "#define F(a, b (a + b)\nint x;\n", {"1:10 never-closed ( -> 1:15 high"}},
        Case{"LostOpenOfAnInitializerMacro",
             "#define OPT_BIT(s, b) OPTION_BIT, (s), \\\n"
             "\t\t(b) }\n",
             {"2:7 unmatched } -> 1:23 high"}},
        Case{"MacrosThatPairTheirBraces",
             "#define TRY(x) \\\n"
             "    { int ok_ = (x); \\\n"
             "      if (ok_) {\n"
             "#define DONE \\\n"
             "    } }\n",
             {}},
        // One head macro opens what many others close after it.
        Case{"MacrosClosingWhatAnEarlierOneOpens",
             "#define COMMON(n) { n,\n"
             "#define INT(n) COMMON(n) 1 }\n"
             "#define LONG(n) COMMON(n) 2 }\n",
             {}},
        // A pair of macros does not excuse a body before them that closes a
        // brace it never opened.
        Case{"LostOpenOfAMacroBeforeAPair",
             "#define ROW(a) \\\n"
             "    a, 0 }\n"
             "#define BEGIN {\n"
             "#define END }\n",
             {"2:10 unmatched } -> 2:5 high"}},
        // The next item at the inner brace's indentation is the row's, not
        // the inner brace's: the inner one lost its '}' in its branch.
        Case{"LostCloseOfAnInnerBraceInABranch",
             "static struct opt options[] = {\n"
             "    {\"fold\", 1,\n"
             "#ifdef FOLDING\n"
             "\t    {(char *)1L, (char *)0L}\n"
             "#else\n"
             "\t    {(char *)NULL, (char *)0L\n"
             "#endif\n"
             "\t    INIT},\n"
             "    {\"next\", 2,\n"
             "\t    {(char *)2L, (char *)0L}\n"
             "\t    INIT},\n"
             "};\n",
             {"6:6 never-closed { -> 6:31 medium"}},
        // No compiler reads what follows a branch whose condition is the
        // literal 1 (nor what "#elif 0" holds): it need not even be C.
        Case{"ElseOfIfOneIsLeftOut",
             "int f(int x) {\n"
             "#if 1\n"
             "    return x;\n"
             "#else\n"
             "    if (x) { it's off\n"
             "#endif\n"
             "}\n",
             {}},
        Case{"BranchesAfterElifOneAreLeftOut",
             "int f(int x) {\n"
             "#if 0\n"
             "    if (x) {\n"
             "#elif 1\n"
             "    return x;\n"
             "#elif 0\n"
             "    return (x;\n"
             "#else\n"
             "    }\n"
             "#endif\n"
             "}\n",
             {}},
        // The "#if 1" branch itself is still read.
        Case{"LostCloseBeforeTheElseOfIfOne",
             "int f(int x) {\n"
             "#if 1\n"
             "    return g(x;\n"
             "#else\n"
             "    return 0;\n"
             "#endif\n"
             "}\n",
             {"3:13 never-closed ( / 7:1 } -> 3:15 high"}},
        // Gay's dtoa.c opens a block in the "#else" of "#ifdef X" and
        // closes it in "#ifndef X": one build reads both, the other neither.
        Case{"TestsOfOneMacroAgree",
             "void f(double d) {\n"
             "\tint i;\n"
             "#ifdef Sudden_Underflow\n"
             "\ti = g(d);\n"
             "#else\n"
             "\tif ((i = g(d))) {\n"
             "#endif\n"
             "\t\th(i);\n"
             "#ifndef Sudden_Underflow\n"
             "\t\t}\n"
             "\telse {\n"
             "\t\ti = 0;\n"
             "\t\t}\n"
             "#endif\n"
             "\tk(i);\n"
             "\t}\n",
             {}},
        Case{"DefineAndUndefChangeWhatIsAssumed",
             "#ifndef HAVE_X\n"
             "#define HAVE_X 1\n"
             "#endif\n"
             "int f(int a) {\n"
             "#ifdef HAVE_X\n"
             "    if (a) {\n"
             "#endif\n"
             "        a++;\n"
             "#undef HAVE_X\n"
             "#ifndef HAVE_X\n"
             "    }\n"
             "#endif\n"
             "    return a;\n"
             "}\n",
             {}},
        // A branch that the reading decides false is still checked: with it
        // taken, the conditionals of that macro after it follow.
        Case{"LostCloseInABranchDecidedFalse",
             "void f(double d) {\n"
             "    int i;\n"
             "#ifdef SU\n"
             "    i = g(d);\n"
             "#else\n"
             "    if ((i = g(d))) {\n"
             "#endif\n"
             "        h(i);\n"
             "#ifndef SU\n"
             "    } else {\n"
             "        i = 0;\n"
             "#endif\n"
             "    k(i);\n"
             "}\n",
             {"10:12 never-closed { -> 11:15 high"}}),
    CaseName);

}  // namespace
}  // namespace diag
