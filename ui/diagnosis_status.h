// What the main window's status bar says, in Chinese (UTF-8): a diagnosis
// of the C-aware diagnostics (diagnostics/diagnose.h), the message that they
// found nothing, and the caret's place.
//
// A diagnosis names the line where the fix goes and the bracket concerned,
// e.g. "第 9 行可能缺少 '}'（第 7 行的 '{' 没有闭合）". The line where the fix
// goes is the culprit guess's line where there is one, else the line of the
// bracket (or comment or literal) itself: the window selects that line.
#pragma once

#include <cstddef>
#include <string>

#include "diagnostics/diagnostic.h"
#include "diagnostics/repair/fix_its.h"

// Said when the C-aware diagnostics find nothing: a failed report then comes
// from brackets inside strings or comments.
extern const char kAllPairedStatus[];

// The line (from 1) of the saved text where the fix for `d` goes.
int FixLine(const diag::Diagnostic& d);

// The text of `d`; with `count` > 1 it begins with "[index/count] " (index
// from 1). With its repair `fix`, it ends telling the key that applies it:
// "；按 Ctrl+. 插入 '}'".
std::string DiagnosisStatus(const diag::Diagnostic& d, std::size_t index = 1, std::size_t count = 1,
                            const diag::FixIt* fix = nullptr);

// "第 L 行，第 C 列".
std::string CaretStatus(int line, int column);
