// ScanC passes over runs of ordinary bytes; ScanCByteByByte looks at every
// byte. Both must find exactly the same, field by field, on every text and
// every prefix of it (a run may be cut by the end of the text anywhere).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "diagnostics/scan/c_scanner.h"

namespace diag {
namespace {

void Put(std::ostream& out, const Position& p) { out << p.offset << ':' << p.line << ':' << p.column << ' '; }

// Everything a scan found, one field after another.
std::string Dump(const ScanResult& scan) {
  // Two scans are compared through this one string, so a field takes part in the comparison only
  // if it is written here. The headings keep an entry of one list from passing for an entry of the
  // next.
  std::ostringstream out;
  out << "gbk " << scan.double_byte_gbk << "\nbrackets\n";
  for (const BracketToken& b : scan.brackets) {
    out << b.ch << ' ';
    Put(out, b.at);
    // The byte before the bracket goes out as a number: it is 0 at the start of the text, and as a
    // char that would put a NUL into the dump.
    out << b.in_directive << ' ' << b.directive << ' ' << b.first_on_line << ' ' << b.statement_line << ' '
        << static_cast<int>(b.after) << ' ' << b.in_parens << ' ' << b.head << '\n';
  }
  out << "directives\n";
  for (const Directive& d : scan.directives) {
    out << d.line << ' ';
    Put(out, d.end);
    out << '\n';
  }
  out << "lines\n";
  for (const LineInfo& l : scan.lines) {
    out << l.start << ' ' << l.indent << ' ' << static_cast<int>(l.kind) << ' ' << l.starts_statement << ' '
        << l.first_code << ' ' << l.last_code << '\n';
  }
  out << "problems\n";
  for (const LexProblem& p : scan.problems) {
    out << static_cast<int>(p.kind) << ' ';
    Put(out, p.at);
    out << '\n';
  }
  out << "semicolons\n";
  for (const Position& p : scan.semicolons) Put(out, p);
  return out.str();
}

struct RunsCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // A std::string and not a C string, since a text may hold NUL bytes. The case that does passes
  // its length, because construction from a bare literal would stop at the first NUL.
  std::string text;
};

class ScannerRuns : public testing::TestWithParam<RunsCase> {};

TEST_P(ScannerRuns, FindTheSameAsByteByByteOnEveryPrefix) {
  const std::string& text = GetParam().text;
  // Runs from the empty text up to and including the whole one, so constructs are also cut in
  // their middle: after the '/' of a comment opener, between a backslash and its line feed, inside
  // a multibyte character.
  for (std::size_t n = 0; n <= text.size(); ++n) {
    const std::string_view prefix(text.data(), n);
    // ASSERT ends the test at the first difference, which is therefore the shortest prefix that
    // shows it.
    ASSERT_EQ(Dump(ScanC(prefix)), Dump(ScanCByteByByte(prefix))) << "prefix of " << n << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScannerRuns,
    testing::Values(
        RunsCase{"Function",
                 "#include <stdio.h>\n\nstatic int count_items(const char *name, int n)\n{\n"
                 "\tint total = 0;  /* running sum */\n\tfor (i = 0; i < n; ++i) {\n"
                 "\t\tif (name[i] == 'x') total += f(a, b);\n\t}\n\treturn total; // done\n}\n"},
        RunsCase{"LabelsAndCases",
                 "switch (c) {\ncase 1: x = y ? a : b; break;\ndefault:\n  goto out;\n}\nout:\n  std::x;\n"},
        RunsCase{"DirectivesAndMacros",
                 "#define MAX(a, b) ((a) > (b) ? (a) : (b))\n#define OPEN {  \\\n  int q;\n"
                 "#if 0\nit's not C \" here (\n#else\nint y[2];\n#endif\n  #  pragma once\n"},
        RunsCase{"SplicesEverywhere",
                 "in\\\nt x\\\r\n = 1; /* a *\\\n/ b */ s = \"ab\\\ncd\"; // c\\\n d\nch = 'q\\\n';\n"
                 "#define A \\\n  (1 + \\\n   2)\n"},
        RunsCase{"LiteralsWithEscapes",
                 "s = \"a \\\"(\\\\\" [ \"tab\\tend\"; c = '\\''; d = '\\\\'; e = \"unterminated (\n}\n"},
        RunsCase{"CommentsAndStrays",
                 "/* one\n   two * three ** / four\n*/ x = a */ b; y = c */* d */; z = e *// f\n 1;\n"
                 "/* never closed ( [\n"},
        RunsCase{"RawStrings", "auto r = R\"x(a \" ) ( } )y\" )x\"; auto u = u8R\"(()\"; auto v = LR\"z(never"},
        RunsCase{"CrLfTabsAndOddBlanks",
                 "int f()\r\n{\r\n\t  \f\vreturn 1;\r\n}\r\n \t\t x\t=\t2 ;\r\n"},
        RunsCase{"NulAndHighBytesInCode", std::string("a\0b = c\x80\xff; { d\0 }\n", 17)},
        RunsCase{"Utf8Text", "/* 注释 ( */ s = \"字符串 {\"; // 行 [\nint ü = 1; c = '\xe4\xb8\xad';\n"},
        RunsCase{"Gbk",
                 // Lead bytes whose trail bytes are '\\', '[', '{' and '}'
                 // inside comments and literals, and a lone lead at the end.
                 "/* \x95\x5c */ s = \"\xb1\x5c\"; c = '\x81\x7b'; // \x81\x5c\n"
                 "x = \"\xd6\xd0\xce\xc4 \\\" \x81\x7d\" ; /* \x81*/ y; /* \xfe"}),
    [](const testing::TestParamInfo<RunsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace diag
