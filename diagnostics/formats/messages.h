// The texts of the diagnostics, in English as compilers word them, or in
// Chinese; both in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/scan/text_places.h"

namespace diag {

enum class Lang { kEnglish, kChinese };

// The error message of `d`, e.g. "unmatched '}'". The places it names
// ("... at 8:30 ...") are in the unit of `places` (of the text `d` was
// found in) when given, else in bytes.
std::string MessageText(const Diagnostic& d, Lang lang, TextPlaces* places = nullptr);

// A secondary position and what it says.
struct Note {
  Position at;
  std::string text;
};

// The notes of `d`: the opener concerned, and the guess with its confidence
// (or why the bracket is one too many).
std::vector<Note> NotesOf(const Diagnostic& d, Lang lang);

// "high", "medium", "low" (or the Chinese words); empty for kNone.
std::string ConfidenceWord(Confidence confidence, Lang lang);

}  // namespace diag
