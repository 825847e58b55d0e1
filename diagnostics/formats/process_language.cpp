/*
 * Copies four environment variables, and on Windows the UI language, into one settings struct
 * without choosing between them.
 */
#include "diagnostics/formats/process_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace diag {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one both come out as an empty string.
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

LanguageSettings ProcessLanguageSettings() {
  LanguageSettings settings;
  settings.lc_all = Variable("LC_ALL");
  settings.lc_messages = Variable("LC_MESSAGES");
  settings.lang = Variable("LANG");
  settings.language = Variable("LANGUAGE");
#ifdef _WIN32
  // PRIMARYLANGID drops the region, so each regional variant of Chinese gives "zh".
  settings.system_locale = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? "zh" : "en";
#endif
  return settings;
}

}  // namespace diag
