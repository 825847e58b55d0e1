/*
 * Checks how UserLang picks a language from a set of environment values, and which names
 * IsChineseLocale accepts. The settings are passed in as plain strings, so the real environment of
 * the machine plays no part.
 */
#include "diagnostics/formats/message_language.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

// One row of the table. The settings are filled by position, so reordering the string fields of
// LanguageSettings would still compile and silently change what the rows test.
struct EnvironmentCase {
  const char* what;
  LanguageSettings settings;  // lc_all, lc_messages, lang, language, system_locale
  Lang lang;
};

TEST(MessageLanguage, TheUserLanguageOfEachEnvironment) {
  const Lang zh = Lang::kChinese;
  const Lang en = Lang::kEnglish;
  // Some rows look alike but take different ways. "C.UTF-8" is not the exact name "C", so LANGUAGE
  // is still read; without LANGUAGE it ends in English merely because it is not Chinese. In "::zh"
  // the two empty entries match no language and are skipped, while in "fr:C:zh" the C counts as
  // English and "zh" is not reached.
  const EnvironmentCase cases[] = {
      // A POSIX system: the variables, in POSIX's order.
      {"nothing set", {"", "", "", "", "C"}, en},
      {"LANG Chinese", {"", "", "zh_CN.UTF-8", "", "C"}, zh},
      {"LANG C", {"", "", "C", "", "C"}, en},
      {"LANG English", {"", "", "en_US.UTF-8", "", "C"}, en},
      {"LANG French", {"", "", "fr_FR.UTF-8", "", "C"}, en},
      {"LC_MESSAGES over LANG", {"", "zh_TW.Big5", "en_US.UTF-8", "", "C"}, zh},
      {"LC_MESSAGES C over LANG", {"", "C", "zh_CN.UTF-8", "", "C"}, en},
      {"LC_ALL over both", {"C", "zh_CN.UTF-8", "zh_CN.UTF-8", "", "C"}, en},
      {"LC_ALL Chinese over both", {"zh_CN.GB18030", "C", "en_US.UTF-8", "", "C"}, zh},
      {"POSIX is C", {"POSIX", "", "zh_CN.UTF-8", "", "C"}, en},
      {"C.UTF-8 is English", {"", "", "C.UTF-8", "", "C"}, en},
      {"a bare language", {"", "", "zh", "", "C"}, zh},
      {"a modifier", {"", "", "zh@stroke", "", "C"}, zh},
      {"not a language prefix", {"", "", "zhx_CN", "", "C"}, en},
      // gettext's LANGUAGE: a list, read unless the locale is C.
      {"LANGUAGE over LANG", {"", "", "en_US.UTF-8", "zh_CN", "C"}, zh},
      {"LANGUAGE English over LANG", {"", "", "zh_CN.UTF-8", "en", "C"}, en},
      {"LANGUAGE's first known entry", {"", "", "en_US.UTF-8", "fr:de_DE:zh_CN:en", "C"}, zh},
      {"LANGUAGE with empty entries", {"", "", "en_US.UTF-8", "::zh", "C"}, zh},
      {"LANGUAGE's C ends the list", {"", "", "zh_CN.UTF-8", "fr:C:zh", "C"}, en},
      {"LANGUAGE naming no known language", {"", "", "zh_CN.UTF-8", "fr:de", "C"}, en},
      {"LANGUAGE ignored in the C locale", {"C", "", "", "zh_CN", "C"}, en},
      {"LANGUAGE ignored with no locale", {"", "", "", "zh_CN", "C"}, en},
      {"LANGUAGE read with C.UTF-8", {"", "", "C.UTF-8", "zh_CN", "C"}, zh},
      // Windows: the user's UI language when no variable is set.
      {"a Chinese Windows", {"", "", "", "", "zh"}, zh},
      {"an English Windows", {"", "", "", "", "en"}, en},
      {"a Chinese Windows, LANG English", {"", "", "en_US", "", "zh"}, en},
      {"an English Windows, LANG Chinese", {"", "", "zh_CN.UTF-8", "", "en"}, zh},
      {"a Chinese Windows, LC_ALL C", {"C", "", "", "", "zh"}, en},
      {"an English Windows, LANGUAGE Chinese", {"", "", "", "zh", "en"}, zh},
  };
  // The row's description is printed on failure, as the line number is the same for the whole
  // table.
  for (const EnvironmentCase& c : cases) EXPECT_EQ(UserLang(c.settings), c.lang) << c.what;
}

TEST(MessageLanguage, ChineseLocaleNames) {
  for (const char* name : {"zh", "ZH", "zh_CN", "zh_CN.UTF-8", "zh-TW", "zh-Hans", "Zh-cn", "zh@stroke", "zh.GBK"}) {
    EXPECT_TRUE(IsChineseLocale(name)) << name;
  }
  // "" and "z" are shorter than the code; "zhx" and "zh+CN" start with it, but the next character
  // is not one of the four separators; " zh" fails because nothing is trimmed.
  for (const char* name : {"", "z", "en", "zhx", "zh+CN", "C", "chinese", " zh"}) {
    EXPECT_FALSE(IsChineseLocale(name)) << name;
  }
}

}  // namespace
}  // namespace diag
