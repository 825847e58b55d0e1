#include "cli/diagnostics_command.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "cli/input_bytes.h"
#include "diagnostics/compiler_format.h"
#include "diagnostics/diagnose.h"
#include "diagnostics/sarif_format.h"
#include "engine/source_text.h"
#include "kestrine_version.h"

namespace {

const char kProgram[] = "kestrine-check";

// The name that diagnostics give an input; "<stdin>" as compilers write it.
std::string FileName(const std::string& file) { return file == "-" ? "<stdin>" : file; }

}  // namespace

int RunDiagnosticsCommand(const CheckOptions& options, std::FILE* standardInput, std::ostream& out,
                          std::ostream& err) {
  const diag::Lang lang = options.chinese ? diag::Lang::kChinese : diag::Lang::kEnglish;
  std::deque<std::string> texts;  // the SARIF log refers to every text at the end
  std::vector<diag::FileDiagnostics> logged;
  bool problems = false;
  bool unreadable = false;
  for (const std::string& file : options.files) {
    std::string bytes;
    if (!ReadInputText(file, FileName(file), standardInput, bytes, err)) {
      unreadable = true;
      continue;
    }
    // As everywhere in kestrine, a text ends at its first NUL byte.
    const std::string_view text = TextBeforeNul(bytes);
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
      err << kProgram << ": " << FileName(file) << ": too large for diagnostics (4 GiB or more)\n";
      unreadable = true;
      continue;
    }
    try {
      std::vector<diag::Diagnostic> found = diag::Diagnose(text);
      problems = problems || !found.empty();
      if (options.sarif) {
        texts.emplace_back(text);
        logged.push_back({FileName(file), texts.back(), std::move(found)});
      } else {
        out << diag::FormatCompilerStyle(FileName(file), found, lang);
      }
    } catch (const std::bad_alloc&) {
      err << kProgram << ": " << FileName(file) << ": out of memory\n";
      unreadable = true;
    }
  }
  if (options.sarif) out << diag::FormatSarif(logged, lang, KESTRINE_VERSION);
  out.flush();
  if (unreadable) return 2;
  return problems ? 1 : 0;
}
