// Which language the messages are in when nobody says: the user's, found as
// gettext finds the language of gcc's messages.
//
// The locale of the messages is the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty (POSIX's order); with none, the system's: "C"
// on POSIX systems, the user's UI language on Windows. The C locale ("C" or
// "POSIX") means English, whatever else is set. Otherwise gettext's LANGUAGE,
// when set and not empty, is a list of languages in order of preference
// ("fr:zh_CN:en"): its first entry in a language the messages have decides
// ("C" and "POSIX" count as English), and a list with none of them means
// English, as gettext then prints the untranslated texts. Without LANGUAGE,
// the locale decides.
//
// A name is Chinese when it is "zh", or "zh" followed by '_', '-', '.' or
// '@' (zh_CN.UTF-8, zh-TW, zh-Hans, zh@...), in either case; the Chinese
// messages are the only Chinese there is. English is "en" alike.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics/formats/messages.h"

namespace diag {

struct LanguageSettings {
  // The environment variables; empty when unset.
  std::string lc_all;
  std::string lc_messages;
  std::string lang;
  std::string language;
  // The locale when no variable names one: "C" on POSIX systems; on Windows
  // the user's UI language ("zh" when it is Chinese, else "en").
  std::string system_locale = "C";
};

Lang UserLang(const LanguageSettings& settings);

bool IsChineseLocale(std::string_view name);

}  // namespace diag
