// The language settings of this process (message_language.h): its
// environment's LC_ALL, LC_MESSAGES, LANG and LANGUAGE, and on Windows the
// user's UI language (GetUserDefaultUILanguage) as the system's locale.
// kestrine-check and kestrine-lsp read them once, in main; everything else
// takes the language as an input.
#pragma once

#include "diagnostics/formats/message_language.h"

namespace diag {

LanguageSettings ProcessLanguageSettings();

}  // namespace diag
