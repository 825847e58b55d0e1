#include "diagnostics/formats/message_language.h"

#include <optional>

namespace diag {
namespace {

// Whether `name` is the language `code` ("zh"), alone or with a territory,
// script, code set or modifier after it.
bool IsLanguage(std::string_view name, std::string_view code) {
  if (name.size() < code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = name[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != code[i]) return false;
  }
  if (name.size() == code.size()) return true;
  const char next = name[code.size()];
  return next == '_' || next == '-' || next == '.' || next == '@';
}

bool IsCLocale(std::string_view name) { return name == "C" || name == "POSIX"; }

// The language `name` asks for, when the messages have it.
std::optional<Lang> LangOfName(std::string_view name) {
  if (IsChineseLocale(name)) return Lang::kChinese;
  if (IsLanguage(name, "en") || IsCLocale(name)) return Lang::kEnglish;
  return std::nullopt;
}

// The first entry of LANGUAGE's list in a language the messages have.
std::optional<Lang> FirstKnown(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (const std::optional<Lang> lang = LangOfName(list.substr(0, colon))) return lang;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace

bool IsChineseLocale(std::string_view name) { return IsLanguage(name, "zh"); }

Lang UserLang(const LanguageSettings& settings) {
  std::string_view locale = settings.system_locale;
  for (const std::string* variable : {&settings.lc_all, &settings.lc_messages, &settings.lang}) {
    if (!variable->empty()) {
      locale = *variable;
      break;
    }
  }
  if (IsCLocale(locale)) return Lang::kEnglish;
  if (!settings.language.empty()) return FirstKnown(settings.language).value_or(Lang::kEnglish);
  return IsChineseLocale(locale) ? Lang::kChinese : Lang::kEnglish;
}

}  // namespace diag
