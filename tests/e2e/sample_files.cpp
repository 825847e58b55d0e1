// Written in UTF-8; the build compiles these literals to code page 936.
#include "tests/e2e/sample_files.h"

std::string SampleCProgram() {
  return "/* 括号匹配的示例 */\n"
         "#include <stdio.h>\n"
         "\n"
         "int main(void)\n"
         "{\n"
         "    int a[3] = {1, 2, 3};\n"
         "    printf(\"%d\\n\", (a[0] + a[1]);\n"
         "    return 0;\n"
         "}\n";
}

std::string GeneratedCFile(size_t size) {
  const std::string head =
      "/* generated for the window tests */\n"
      "#include <stdio.h>\n\n"
      "static int table[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};\n\n";
  const std::string line = "    total += table[(i * 7) & 15] * (i + 1); /* step */\n";
  std::string text = head + "int sum(int n)\n{\n    int total = 0;\n";
  int function = 0;
  while (text.size() < size) {
    text += "    for (int i = 0; i < n; ++i) {\n";
    for (int k = 0; k < 20; ++k) text += line;
    text += "    }\n";
    if (++function % 10 == 0) text += "    return total;\n}\n\nint sum" + std::to_string(function) +
                                      "(int n)\n{\n    int total = 0;\n";
  }
  text.resize(size);
  return text;
}
