/*
 * Builds the status bar's sentences. DiagnosisStatus joins a counter, the sentence Body picks by
 * kind, and the repair's key and title. For unclosed and unmatched brackets, Body names the hint's
 * line first when there is one, the same line FixLine returns, so text and selection agree.
 */
#include "ui/diagnosis_status.h"

#include "diagnostics/formats/messages.h"

const char kAllPairedStatus[] = "按 C 语法检查：括号和注释都已配对";

namespace {

using diag::Diagnostic;
using diag::DiagnosticKind;

std::string Quoted(char c) { return std::string("'") + c + "'"; }

std::string LineOf(int line) { return "第 " + std::to_string(line) + " 行"; }

std::string Body(const Diagnostic& d) {
  const std::string bracket = Quoted(d.bracket);
  // Worked out for every kind, also for comments and literals, which make no use of it.
  const std::string partner = Quoted(diag::PartnerOf(d.bracket));
  switch (d.kind) {
    case DiagnosticKind::kNeverClosed:
      // The hint wins over the other bracket when a diagnosis has both.
      if (d.has_hint)
        return LineOf(d.hint.line) + "可能缺少 " + partner + "（" + LineOf(d.at.line) + "的 " + bracket + " 没有闭合）";
      if (d.has_other)
        return LineOf(d.at.line) + "的 " + bracket + " 没有闭合（" + LineOf(d.other.line) + "的 " +
               Quoted(d.other_bracket) + " 之前应有 " + partner + "）";
      return LineOf(d.at.line) + "的 " + bracket + " 始终没有闭合";
    case DiagnosticKind::kUnmatchedCloser:
      if (d.has_hint)
        return LineOf(d.hint.line) + "可能缺少 " + partner + "（" + LineOf(d.at.line) + "的 " + bracket + " 没有配对）";
      return LineOf(d.at.line) + "的 " + bracket + " 没有与之配对的开括号";
    case DiagnosticKind::kWrongCloser:
      return LineOf(d.at.line) + "应为 " + Quoted(diag::PartnerOf(d.other_bracket)) + " 以闭合" +
             LineOf(d.other.line) + "的 " + Quoted(d.other_bracket) + "，却遇到 " + bracket;
    case DiagnosticKind::kUnterminatedComment:
    case DiagnosticKind::kUnterminatedString:
    case DiagnosticKind::kUnterminatedChar:
    case DiagnosticKind::kStrayCommentEnd:
      break;
  }
  return LineOf(d.at.line) + "：" + diag::MessageText(d, diag::Lang::kChinese);
}

}  // namespace

int FixLine(const Diagnostic& d) { return d.has_hint ? d.hint.line : d.at.line; }

std::string DiagnosisStatus(const Diagnostic& d, std::size_t index, std::size_t count, const diag::FixIt* fix) {
  std::string text;
  // `index` counts from 1, while DiagnosisCursor::Index() counts from 0.
  if (count > 1) text = "[" + std::to_string(index) + "/" + std::to_string(count) + "] ";
  text += Body(d);
  if (fix != nullptr) text += "；按 Ctrl+. " + diag::FixItTitle(*fix, diag::Lang::kChinese);
  return text;
}

std::string CaretStatus(int line, int column) {
  return "第 " + std::to_string(line) + " 行，第 " + std::to_string(column) + " 列";
}
