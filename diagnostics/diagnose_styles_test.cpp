#include "diagnostics/diagnose_test_table.h"

namespace diag {
namespace {

// Brace styles that put a block's '}' elsewhere than at the line that
// opened it: Whitesmiths (braces indented like the block's lines) and
// closers at the block's lines after a '{' that ends its head.
INSTANTIATE_TEST_SUITE_P(
    BraceStyles, Diagnosing,
    testing::Values(
        Case{"OneBraceAtItsBlocksIndentationMakesNoWhitesmithsText",
             "void f(int a)\n{\n   if (a)\n      {\n      g();\n      }\n   if (a > 1)\n   {\n      h();\n   }\n"
             "   if (a > 2)\n      k();\n      m();\n   }\n}\n",
             {"14:4 unmatched } -> 11:14 high"}},
        Case{"LostCloseWhitesmithsStyle",
             "int f(int x)\n"
             "{\n"
             "if (x)\n"
             "  {\n"
             "  g();\n"
             "  h();\n"
             "return 0;\n"
             "}\n",
             {"4:3 never-closed { -> 7:1 high"}},
        Case{"LostOpenWhitesmithsStyle",
             "int f(int x)\n"
             "{\n"
             "if (x)\n"
             "  g();\n"
             "  h();\n"
             "  }\n"
             "return 0;\n"
             "}\n",
             {"6:3 unmatched } -> 3:7 high"}},
        // Gay's dtoa.c puts a block's '}' at its lines' indentation, one
        // step right of the line that opened it, and writes a block
        // statement after a do ... while.
        Case{"LostOpenAboveABlockStatementClosersAtTheirLines",
             "static Bigint *\n"
             "increment(Bigint *b)\n"
             "{\n"
             "\tULong *x, *xe;\n"
             "\n"
             "\tx = b->x;\n"
             "\txe = x + b->wds;\n"
             "\tdo {\n"
             "\t\tif (*x < (ULong)0xffffffffL)\n"
             "\t\t\t++*x;\n"
             "\t\t\treturn b;\n"
             "\t\t\t}\n"
             "\t\t*x++ = 0;\n"
             "\t\t} while(x < xe);\n"
             "\t{\n"
             "\t\tif (b->wds >= b->maxwds) {\n"
             "\t\t\tb = grow(b);\n"
             "\t\t\t}\n"
             "\t\tb->x[b->wds++] = 1;\n"
             "\t\t}\n"
             "\treturn b;\n"
             "\t}\n",
             {"12:4 unmatched } -> 9:31 high"}},
        Case{"LostCloseClosersAtTheirLines",
             "int f(int a)\n"
             "{\n"
             "\tif (a) {\n"
             "\t\tg(a);\n"
             "\t\t}\n"
             "\tif (a > 1) {\n"
             "\t\tg(a - 1);\n"
             "\t\t}\n"
             "\twhile (a--) {\n"
             "\t\th(a);\n"
             "\tk(a);\n"
             "\treturn a;\n"
             "\t}\n",
             {"9:14 never-closed { -> 11:2 medium"}},
        Case{"ABlockStatementAfterAnyStatementBalances",
             "int f(int a)\n"
             "{\n"
             "\tdo {\n"
             "\t\ta = g(a);\n"
             "\t\t} while(a);\n"
             "\t{\n"
             "\t\tint t = a;\n"
             "\t\th(t);\n"
             "\t\t}\n"
             "\treturn a;\n"
             "\t}\n",
             {}}),
    CaseName);

}  // namespace
}  // namespace diag
