/*
 * Gives the diagnostics of a run their output format, chosen by MakeDiagnosticsWriter. LineWriter
 * prints each problem as a line or an annotation, while JsonWriter and SarifWriter pass the calls
 * on to a log object that they open in their constructors. BeginFile must come before the Write
 * and EndFile calls of its file, as the writers hold the current file between them. Finish comes
 * last, because it completes the two logs.
 */
#include "cli/diagnostics_writers.h"

#include <vector>

#include "diagnostics/formats/artifact_uri.h"
#include "diagnostics/formats/compiler_format.h"
#include "diagnostics/formats/github_format.h"
#include "diagnostics/formats/json_format.h"
#include "diagnostics/formats/sarif_format.h"
#include "diagnostics/scan/text_places.h"

#ifdef _WIN32
#include <direct.h>
#include <cstdlib>
#else
#include <unistd.h>
#endif
#include "kestrine_version.h"

namespace {

const char kProgram[] = "kestrine-check";

// Options without a language mean English here, so a choice made from the user's environment has
// to be in them already.
diag::Lang LangOf(const CheckOptions& options) { return options.lang.value_or(diag::Lang::kEnglish); }

// Compiler-style lines, or GitHub Actions annotations.
class LineWriter : public DiagnosticsWriter {
 public:
  LineWriter(const CheckOptions& options, bool color, std::ostream& out)
      : out_(out), lang_(LangOf(options)), unit_(options.column_unit), max_errors_(options.max_errors),
        github_(options.format == CheckOptions::Format::kGithub), style_{color, options.source} {}

  void BeginFile(const std::string& name, std::string_view text) override {
    name_ = name;
    text_ = text;
    // Made anew for each file, since the places belong to that file's text. Write dereferences it,
    // so a Write before the first BeginFile would use a null pointer.
    places_ = std::make_unique<diag::TextPlaces>(text, unit_);
  }

  void Write(const diag::Diagnostic& d) override {
    if (github_) {
      diag::WriteGithubAnnotations(out_, name_, d, lang_, *places_);
    } else {
      diag::WriteCompilerStyle(out_, name_, d, lang_, text_, *places_, style_);
    }
  }

  void EndFile(std::size_t omitted) override {
    if (omitted == 0) return;
    const std::string text = OmittedText(name_, omitted, max_errors_);
    if (github_) {
      out_ << diag::GithubFileCommand("warning", name_, text);
    } else {
      out_ << diag::ProgramLine(kProgram, text, style_.color);
    }
  }

  // The text format prints nothing here, since the reason goes to standard error. Annotations
  // repeat it, as an error here and as a notice in Skipped.
  void Unreadable(const std::string& name, const std::string& /*status*/, const std::string& reason) override {
    if (github_) out_ << diag::GithubFileCommand("error", name, name + ": " + reason);
  }

  void Skipped(const std::string& name, const std::string& /*status*/, const std::string& reason) override {
    if (github_) out_ << diag::GithubFileCommand("notice", name, name + ": " + reason);
  }

  // Nothing to close: each line stands on its own, and EndFile has already given the count for its
  // file.
  void Finish(std::size_t /*omitted*/, bool /*successful*/) override {}

 private:
  std::ostream& out_;
  diag::Lang lang_;
  diag::ColumnUnit unit_;
  std::size_t max_errors_;
  bool github_;
  diag::TerminalStyle style_;
  std::string name_;
  std::string_view text_;
  std::unique_ptr<diag::TextPlaces> places_;
};

class JsonWriter : public DiagnosticsWriter {
 public:
  JsonWriter(const CheckOptions& options, std::ostream& out)
      : log_(out, LangOf(options), options.column_unit, KESTRINE_VERSION) {
    log_.Begin();
  }
  void BeginFile(const std::string& name, std::string_view text) override { log_.BeginFile(name, text); }
  void Write(const diag::Diagnostic& d) override { log_.AddProblem(d); }
  void EndFile(std::size_t omitted) override { log_.EndFile(omitted); }
  // Makes the same call as Skipped, so the entry itself differs only by its status and reason. A
  // binary input can come either way; whether one failed the run is told by `successful` in
  // Finish.
  void Unreadable(const std::string& name, const std::string& status, const std::string& reason) override {
    log_.OtherFile(name, status, reason);
  }
  void Skipped(const std::string& name, const std::string& status, const std::string& reason) override {
    log_.OtherFile(name, status, reason);
  }
  void Finish(std::size_t omitted, bool successful) override { log_.Finish(omitted, successful); }

 private:
  diag::JsonLog log_;
};

// The folder that relative names are read against: the current one.
std::string SourceRootUri() {
  char buffer[4096];
#ifdef _WIN32
  const char* folder = _getcwd(buffer, sizeof buffer);
#else
  const char* folder = getcwd(buffer, sizeof buffer);
#endif
  // A null result, as for a path that does not fit the buffer, makes the file system's root the
  // base instead of ending the run.
  return folder == nullptr ? "file:///" : diag::FolderUri(folder);
}

// A name as the log gives it: on Windows, a drive-relative name such as
// "c:x.c" made absolute, since a URI cannot express it.
std::string LoggedPath(const std::string& name) {
#ifdef _WIN32
  // True for "c:" and "c:x.c", but not for "c:\x.c" or "c:/x.c", which are absolute already. If
  // _fullpath fails, the name is logged as it came.
  if (name.size() >= 2 && name[1] == ':' && (name.size() == 2 || (name[2] != '\\' && name[2] != '/'))) {
    char full[4096];
    if (_fullpath(full, name.c_str(), sizeof full) != nullptr) return full;
  }
#endif
  return name;
}

class SarifWriter : public DiagnosticsWriter {
 public:
  SarifWriter(const CheckOptions& options, std::ostream& out)
      : log_(out, LangOf(options), KESTRINE_VERSION, SourceRootUri()), max_errors_(options.max_errors) {
    log_.Begin();
  }

  void BeginFile(const std::string& name, std::string_view text) override {
    // Keeps the name as the user gave it, for the message in EndFile; the log gets the form from
    // LoggedPath.
    name_ = name;
    log_.BeginFile(LoggedPath(name), text);
  }
  void Write(const diag::Diagnostic& d) override { log_.AddResult(d); }
  void EndFile(std::size_t omitted) override {
    if (omitted > 0) notifications_.push_back({false, LoggedPath(name_), OmittedText(name_, omitted, max_errors_)});
  }
  void Unreadable(const std::string& name, const std::string& /*status*/, const std::string& reason) override {
    // The first field is true only here, for an input that fails the run; skipped inputs and
    // left-out problems pass false.
    notifications_.push_back({true, LoggedPath(name), name + ": " + reason});
  }
  void Skipped(const std::string& name, const std::string& /*status*/, const std::string& reason) override {
    notifications_.push_back({false, LoggedPath(name), name + ": " + reason});
  }
  void Finish(std::size_t /*omitted*/, bool successful) override { log_.Finish(notifications_, successful); }

 private:
  diag::SarifLog log_;
  std::size_t max_errors_;
  std::string name_;
  // Collected over the whole run, because the log takes them all in one call at Finish. A checked
  // file adds one only if some of its problems were left out.
  std::vector<diag::SarifNotification> notifications_;
};

}  // namespace

std::string OmittedText(const std::string& name, std::size_t omitted, std::size_t max_errors) {
  return name + ": " + std::to_string(omitted) + (omitted == 1 ? " more problem" : " more problems") +
         " not shown (--max-errors=" + std::to_string(max_errors) + ")";
}

std::unique_ptr<DiagnosticsWriter> MakeDiagnosticsWriter(const CheckOptions& options, bool color, std::ostream& out) {
  switch (options.format) {
    case CheckOptions::Format::kSarif:
      return std::make_unique<SarifWriter>(options, out);
    case CheckOptions::Format::kJson:
      return std::make_unique<JsonWriter>(options, out);
    case CheckOptions::Format::kText:
    // Both are written by LineWriter, which looks at the format again to tell lines from
    // annotations.
    case CheckOptions::Format::kGithub:
      break;
  }
  return std::make_unique<LineWriter>(options, color, out);
}
