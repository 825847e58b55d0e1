// kestrine-check on a Windows console (Windows build, under Wine): UTF-8
// text shows as its characters whatever the console's code page, and the
// real kestrine-check.exe speaks the user's language, to a console as
// characters and to a pipe as UTF-8.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/console_output.h"

namespace {

std::wstring Decoded(const std::string& bytes, UINT code_page) {
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), size, out.data(), length);
  return out;
}

std::string Utf8(const std::wstring& text) {
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

// "/work/x" as Wine names it: "Z:\work\x".
std::wstring WindowsPath(const std::string& path) {
  std::wstring out = Decoded(path, CP_UTF8);
  if (!out.empty() && out[0] == L'/') out = L"Z:" + out;
  for (wchar_t& c : out) {
    if (c == L'/') c = L'\\';
  }
  return out;
}

// A console of the test's own, wide enough for a diagnostic on one line,
// cleared before each test and read back as text.
class ConsoleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    FreeConsole();  // whatever console the test was started with
    ASSERT_NE(AllocConsole(), 0) << "no console could be made, error " << GetLastError();
  }
  static void TearDownTestSuite() { FreeConsole(); }

  void SetUp() override {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                          OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen_, INVALID_HANDLE_VALUE);
    SetConsoleScreenBufferSize(screen_, COORD{kWidth, 100});
    Clear();
  }
  void TearDown() override { CloseHandle(screen_); }

  void Clear() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_NE(GetConsoleScreenBufferInfo(screen_, &info), 0);
    width_ = info.dwSize.X;
    DWORD written = 0;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    FillConsoleOutputCharacterW(screen_, L' ', cells, COORD{0, 0}, &written);
    SetConsoleCursorPosition(screen_, COORD{0, 0});
  }

  // The screen's lines before the cursor's, without their trailing blanks,
  // in UTF-8.
  std::string Screen() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen_, &info);
    std::wstring text;
    for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
      std::wstring line(static_cast<std::size_t>(width_), L' ');
      DWORD got = 0;
      ReadConsoleOutputCharacterW(screen_, line.data(), static_cast<DWORD>(width_), COORD{0, y}, &got);
      line.resize(got);
      line.erase(line.find_last_not_of(L' ') + 1);
      text += line + L"\n";
    }
    return Utf8(text);
  }

  static constexpr SHORT kWidth = 240;
  HANDLE screen_ = INVALID_HANDLE_VALUE;
  SHORT width_ = 0;
};

TEST_F(ConsoleTest, Utf8TextShowsAsCharactersUnderAnyCodePage) {
  // The name's bytes are in the ANSI code page, as Windows gives a program its arguments.
  const std::string name = "\xD6\xD0\xCE\xC4.c";
  const std::string text = name + ":1:2: error: 缺少 '}' 😀\n";
  for (const UINT code_page : {936U, 437U}) {
    Clear();
    SetConsoleOutputCP(code_page);
    HANDLE copy = nullptr;
    const HANDLE self = GetCurrentProcess();
    ASSERT_NE(DuplicateHandle(self, screen_, self, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS), 0);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY);
    ASSERT_GE(fd, 0);
    {
      const std::unique_ptr<FdOutput> buffer = StandardOutput(fd, true);
      std::ostream out(buffer.get());
      // Byte by byte: every character is cut between writes.
      for (const char c : text) out << c << std::flush;
      EXPECT_TRUE(out.good());
      EXPECT_EQ(buffer->error(), 0);
    }
    EXPECT_EQ(Screen(), Utf8(Decoded(name, CP_ACP)) + ":1:2: error: 缺少 '}' 😀\n")
        << "code page " << code_page;
    _close(fd);
  }
}

// The real program, its standard output a console or a pipe.
struct Run {
  DWORD status = 0;
  std::string pipe;  // what it wrote to a pipe
};

std::wstring EnvironmentBlock(const std::vector<std::wstring>& variables) {
  std::wstring block;
  wchar_t* own = GetEnvironmentStringsW();
  for (const wchar_t* v = own; *v != L'\0'; v += wcslen(v) + 1) {
    const std::wstring variable(v);
    bool language = false;
    for (const wchar_t* name : {L"LC_ALL=", L"LC_MESSAGES=", L"LANG=", L"LANGUAGE="}) {
      language = language || _wcsnicmp(v, name, wcslen(name)) == 0;
    }
    if (!language) block += variable + L'\0';
  }
  FreeEnvironmentStringsW(own);
  for (const std::wstring& variable : variables) block += variable + L'\0';
  return block + L'\0';
}

// Runs kestrine-check.exe ARGS in the source folder with the language
// variables `variables` only; its output goes to `console`, or to a pipe
// when that is null.
std::optional<Run> RunCheck(const std::wstring& args, const std::vector<std::wstring>& variables, HANDLE console) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (console == nullptr) {
    if (CreatePipe(&readEnd, &writeEnd, &inherit, 0) == 0) return std::nullopt;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = console != nullptr ? console : writeEnd;
  startup.hStdError = startup.hStdOutput;
  std::wstring command = L"\"" + WindowsPath(KESTRINE_CHECK_EXE) + L"\" " + args;
  std::wstring environment = EnvironmentBlock(variables);
  const std::wstring folder = WindowsPath(KESTRINE_SOURCE_DIR);
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                      environment.data(), folder.c_str(), &startup, &process);
  if (writeEnd != nullptr) CloseHandle(writeEnd);
  Run run;
  if (started != 0) {
    // The output is a few lines: it fits the pipe, which is read at the end.
    const bool ended = WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 3);
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    char chunk[4096];
    DWORD got = 0;
    while (readEnd != nullptr && ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) != 0 && got > 0) {
      run.pipe.append(chunk, got);
    }
    if (!ended) {
      ADD_FAILURE() << "kestrine-check.exe did not end within 120 s; it wrote: " << run.pipe;
      return std::nullopt;
    }
  }
  if (readEnd != nullptr) CloseHandle(readEnd);
  if (started == 0) return std::nullopt;
  return run;
}

const char kEnglish[] = "docs\\forgotten_brace.c:11:5: error: missing '}' ('{' at 8:30 is never closed)\n";
const char kChinese[] = "docs\\forgotten_brace.c:11:5: error: 缺少 '}'（8:30 处的 '{' 始终没有闭合）\n";

struct LanguageCase {
  const char* what;
  std::vector<std::wstring> variables;
  std::wstring options;
  bool console;  // else a pipe
  bool chinese;
};

TEST_F(ConsoleTest, TheProgramSpeaksTheUsersLanguageReadably) {
  const bool chineseWindows = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE;
  const LanguageCase cases[] = {
      {"no variable: the UI language", {}, L"", true, chineseWindows},
      {"no variable: the UI language", {}, L"", false, chineseWindows},
      {"LANG=C", {L"LANG=C"}, L"", true, false},
      {"LANG=zh_CN.UTF-8", {L"LANG=zh_CN.UTF-8"}, L"", true, true},
      {"LANG=zh_CN.UTF-8", {L"LANG=zh_CN.UTF-8"}, L"", false, true},
      {"LC_ALL=C over LANG", {L"LC_ALL=C", L"LANG=zh_CN.UTF-8"}, L"", false, false},
      {"--lang en over LANG", {L"LANG=zh_CN.UTF-8"}, L"--lang en", false, false},
      {"--lang zh over LANG", {L"LANG=C"}, L"--lang=zh", true, true},
  };
  for (const LanguageCase& c : cases) {
    Clear();
    const char* const sink = c.console ? ", on a console" : ", to a pipe";
    const auto run = RunCheck(c.options + L" --no-source --color=never docs\\forgotten_brace.c", c.variables,
                              c.console ? screen_ : nullptr);
    ASSERT_TRUE(run.has_value()) << c.what << sink << "; the console shows:\n" << Screen();
    EXPECT_EQ(run->status, 1u) << c.what << sink;
    const std::string expected = c.chinese ? kChinese : kEnglish;
    const std::string shown = c.console ? Screen() : run->pipe;
    EXPECT_EQ(shown.substr(0, shown.find('\n') + 1), expected) << c.what << sink << "; it wrote:\n" << shown;
  }
}

}  // namespace
