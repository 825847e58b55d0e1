// The release as a user meets it, checked from inside Windows (under Wine, in
// a fresh prefix). release_test.sh runs the suites in order around the
// installer:
//   ReleaseBeforeInstall  the fresh system: nothing of kestrine; .c already
//                         has a default program, which must stay the default
//   (setup.exe /S)
//   ReleaseInstalled      files, Start-menu shortcut, Add/Remove Programs
//                         entry, "Open with" registration; the program started
//                         as Explorer's "Open with" starts it; the checker's
//                         --version
//   ReleaseUninstalled    the registered uninstaller, run silently, leaves no
//                         file, shortcut or key behind, and .c's default as it was
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <iterator>
#include <optional>
#include <string>

#include "kestrine_version.h"
#include "release/windows_probe.h"
#include "tests/e2e/bounded_wait.h"
#include "tests/e2e/kestrine_process.h"
#include "tests/e2e/text_wait.h"
#include "text/line_numbering.h"

namespace {

const wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kestrine";
const wchar_t kApplicationKey[] = L"Applications\\kestrine.exe";
const wchar_t kProgIdKey[] = L"kestrine.CSource";
const wchar_t kProgId[] = L"kestrine.CSource";
// The default program .c had before kestrine came.
const wchar_t kOtherDefaultProgram[] = L"kestrine.test.OtherEditor";

// What the installer puts into its folder.
const wchar_t* const kInstalledFiles[] = {
    L"kestrine.exe", L"kestrine-check.exe", L"kestrine-lsp.exe", L"LICENSE", L"README.md", L"README.zh-CN.md",
    L"sample.c",     L"docs\\screenshot.png", L"Uninstall.exe",
};

std::wstring InstallFolder() { return ShellFolder(CSIDL_PROGRAM_FILES) + L"\\kestrine"; }
std::wstring ShortcutPath() { return ShellFolder(CSIDL_COMMON_PROGRAMS) + L"\\kestrine.lnk"; }
std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }
std::wstring OpenCommand() { return Quoted(InstallFolder() + L"\\kestrine.exe") + L" \"%1\""; }

// The installed files still in the install folder, for a message.
std::wstring FilesLeft() {
  std::wstring left;
  for (const wchar_t* file : kInstalledFiles) {
    if (FileExists(InstallFolder() + L"\\" + file)) left += std::wstring(left.empty() ? L"" : L", ") + file;
  }
  return left.empty() ? L"none of the installed files" : left;
}

std::string Narrow(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

TEST(ReleaseBeforeInstall, NothingOfKestrineAndCHasADefaultProgram) {
  EXPECT_FALSE(FolderExists(InstallFolder()));
  EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, L".h"));
  ASSERT_TRUE(SetRegistryString(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.c", nullptr, kOtherDefaultProgram));
}

TEST(ReleaseInstalled, ProgramFilesHoldsTheProgramsAndTheirDocuments) {
  for (const wchar_t* file : kInstalledFiles) {
    EXPECT_TRUE(FileExists(InstallFolder() + L"\\" + file)) << Narrow(file);
  }
}

TEST(ReleaseInstalled, StartMenuShortcutStartsTheProgram) {
  ASSERT_TRUE(FileExists(ShortcutPath())) << Narrow(ShortcutPath());
  EXPECT_EQ(Narrow(ShortcutTarget(ShortcutPath())), Narrow(InstallFolder() + L"\\kestrine.exe"));
}

TEST(ReleaseInstalled, AddRemoveProgramsEntry) {
  const struct {
    const wchar_t* name;
    std::wstring value;
  } strings[] = {
      {L"DisplayName", L"kestrine"},
      {L"DisplayVersion", L"" KESTRINE_VERSION},
      {L"Publisher", L"The kestrine developers"},
      {L"InstallLocation", InstallFolder()},
      {L"UninstallString", Quoted(InstallFolder() + L"\\Uninstall.exe")},
      {L"QuietUninstallString", Quoted(InstallFolder() + L"\\Uninstall.exe") + L" /S"},
      {L"DisplayIcon", InstallFolder() + L"\\kestrine.exe,0"},
  };
  for (const auto& s : strings) {
    EXPECT_EQ(Narrow(RegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, s.name).value_or(L"(none)")),
              Narrow(s.value))
        << Narrow(s.name);
  }
  // The size in KiB: what the files take, give or take each one's rounding.
  ULONGLONG bytes = 0;
  for (const wchar_t* file : kInstalledFiles) bytes += FileSize(InstallFolder() + L"\\" + file).value_or(0);
  const auto size = RegistryDword(HKEY_LOCAL_MACHINE, kUninstallKey, L"EstimatedSize");
  ASSERT_TRUE(size.has_value());
  EXPECT_GE(*size, bytes / 1024);
  EXPECT_LE(*size, bytes / 1024 + std::size(kInstalledFiles));
}

TEST(ReleaseInstalled, OfferedForOpenWithOnCAndHWithoutBecomingTheirDefault) {
  const std::wstring application = kApplicationKey;
  EXPECT_EQ(Narrow(RegistryString(HKEY_CLASSES_ROOT, application + L"\\shell\\open\\command", nullptr)
                       .value_or(L"(none)")),
            Narrow(OpenCommand()));
  const std::wstring progid = kProgIdKey;
  EXPECT_EQ(Narrow(RegistryString(HKEY_CLASSES_ROOT, progid + L"\\shell\\open\\command", nullptr)
                       .value_or(L"(none)")),
            Narrow(OpenCommand()));
  for (const wchar_t* extension : {L".c", L".h"}) {
    EXPECT_TRUE(RegistryString(HKEY_CLASSES_ROOT, application + L"\\SupportedTypes", extension).has_value())
        << Narrow(extension);
    EXPECT_TRUE(RegistryString(HKEY_CLASSES_ROOT, std::wstring(extension) + L"\\OpenWithProgids", kProgId)
                    .has_value())
        << Narrow(extension);
  }
  EXPECT_EQ(Narrow(RegistryString(HKEY_CLASSES_ROOT, L".c", nullptr).value_or(L"(none)")),
            Narrow(kOtherDefaultProgram));
  EXPECT_FALSE(RegistryString(HKEY_CLASSES_ROOT, L".h", nullptr).has_value());
}

// The installer speaks Chinese on a Chinese system and English elsewhere; the
// name it gives the file type shows which it spoke.
TEST(ReleaseInstalled, InstallerSpokeTheSystemsLanguage) {
  const bool chinese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE;
  EXPECT_EQ(Narrow(RegistryString(HKEY_CLASSES_ROOT, kProgIdKey, nullptr).value_or(L"(none)")),
            Narrow(chinese ? L"C 源文件" : L"C source file"));
}

// Explorer's "Open with" runs the registered command with %1 replaced by the
// file's full path, quoted: here a path with a space and Chinese characters.
TEST(ReleaseInstalled, OpenWithStartsTheWindowOnTheFile) {
  const auto command = RegistryString(HKEY_CLASSES_ROOT, std::wstring(kApplicationKey) + L"\\shell\\open\\command",
                                      nullptr);
  ASSERT_TRUE(command.has_value());
  const std::wstring folder = TempFolder() + L"\\kestrine open with";
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring file = folder + L"\\示例 sample.c";
  ASSERT_TRUE(CopyFileW((InstallFolder() + L"\\sample.c").c_str(), file.c_str(), FALSE));
  std::wstring command_line = *command;
  const size_t placeholder = command_line.find(L"%1");
  ASSERT_NE(placeholder, std::wstring::npos);
  command_line.replace(placeholder, 2, file);

  KestrineProcess program;
  ASSERT_TRUE(program.StartCommandLine(command_line, folder)) << program.Error();
  // The window opened the file: its source box shows the file numbered. This
  // is the program's first start in the fresh prefix: Wine's first use of
  // the box's fonts comes with it.
  const std::optional<std::string> bytes = FileBytes(file);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(TextArrives(program, kSourceBox, NumberLines(*bytes), kStartWait));
}

TEST(ReleaseInstalled, CheckerAnswersItsVersion) {
  const ConsoleRun run = RunConsoleProgram(Quoted(InstallFolder() + L"\\kestrine-check.exe") + L" --version");
  ASSERT_TRUE(run.ended) << run.account;
  EXPECT_EQ(run.exit_code, 0u);
  EXPECT_EQ(run.output, "kestrine-check " KESTRINE_VERSION "\n");
}

TEST(ReleaseInstalled, LanguageServerAnswersItsVersion) {
  const ConsoleRun run = RunConsoleProgram(Quoted(InstallFolder() + L"\\kestrine-lsp.exe") + L" --version");
  ASSERT_TRUE(run.ended) << run.account;
  EXPECT_EQ(run.exit_code, 0u);
  EXPECT_EQ(run.output, "kestrine-lsp " KESTRINE_VERSION "\n");
}

// Uninstalls as Add/Remove Programs does, with the registered command, and /S.
// NSIS's uninstaller copies itself to the temp folder and returns at once; the
// copy removes the files, so the test waits for the install folder to go.
class ReleaseUninstalled : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto command = RegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString");
    ASSERT_TRUE(command.has_value());
    const ConsoleRun run = RunConsoleProgram(*command + L" /S");
    ASSERT_TRUE(run.ended) << run.account;
    ASSERT_EQ(run.exit_code, 0u) << run.account;
    // The copy is a program's first start in this prefix too.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([] { return !FolderExists(InstallFolder()); }, kStartWait))
        << "after " << SecondsText(std::chrono::steady_clock::now() - started) << " the install folder stays, with "
        << Narrow(FilesLeft());
  }
};

TEST_F(ReleaseUninstalled, NoFileOrShortcutIsLeft) {
  for (const wchar_t* file : kInstalledFiles) {
    EXPECT_FALSE(FileExists(InstallFolder() + L"\\" + file)) << Narrow(file);
  }
  EXPECT_FALSE(FolderExists(InstallFolder()));
  EXPECT_FALSE(FileExists(ShortcutPath()));
}

TEST_F(ReleaseUninstalled, NoKeyIsLeftAndCKeepsItsDefaultProgram) {
  EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kApplicationKey));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kProgIdKey));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, L".c\\OpenWithProgids"));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, L".h"));
  EXPECT_EQ(Narrow(RegistryString(HKEY_CLASSES_ROOT, L".c", nullptr).value_or(L"(none)")),
            Narrow(kOtherDefaultProgram));
}

}  // namespace
