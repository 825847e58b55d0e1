// Paths and texts with characters outside code page 936 (Korean, an emoji
// as a surrogate pair, the "fi" ligature) through CFile, the file-error
// messages and the real message box; paths longer than MAX_PATH.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "framework/file.h"
#include "framework/file_exception.h"
#include "framework/message_box.h"
#include "framework/testing/temp_folder.h"

namespace {

const std::wstring kNames[] = {
    L"\uD55C\uAE00",                  // 한글
    L"\uCF54\uB4DC\U0001F600.c",      // 코드😀.c
    L"\uFB01le.c",                    // ﬁle.c
};

constexpr unsigned kRead = CFile::modeRead | CFile::shareExclusive;
constexpr unsigned kCreate = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;

std::string ReadAll(const CString& path) {
  CFile file(path, kRead);
  std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
  if (!bytes.empty()) file.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
  file.Close();
  return bytes;
}

TEST(UnicodePathTest, CFileWritesAndReadsAnyName) {
  TempFolder folder;
  ASSERT_TRUE(CreateDirectoryW(folder.Path(kNames[0]).c_str(), nullptr));
  for (const std::wstring& name : {kNames[0] + L"\\" + kNames[1], kNames[2]}) {
    const CString path = folder.Path(name);
    CFile out(path, kCreate);
    EXPECT_EQ(out.GetFilePath(), path);
    out.Write("bytes", 5);
    out.Close();
    EXPECT_EQ(ReadAll(path), "bytes");
    EXPECT_EQ(folder.Read(name), "bytes");
  }
}

TEST(UnicodePathTest, FailuresNameThePathExactly) {
  TempFolder folder;
  ASSERT_TRUE(CreateDirectoryW(folder.Path(kNames[0]).c_str(), nullptr));
  const CString path = folder.Path(kNames[0] + L"\\" + kNames[1]);
  try {
    CFile file(path, kRead);
    FAIL() << "opened a missing file";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_strFileName, path);
    EXPECT_EQ(FileErrorMessage(e), CString(L"\u6CA1\u6709\u627E\u5230 ") + path.view() + L"\u3002");  // 没有找到 …。
  }
}

TEST(UnicodePathTest, PathsLongerThanMaxPathWork) {
  TempFolder folder;
  std::wstring name;
  while ((folder.Path(name)).size() < MAX_PATH + 40) {
    name += (name.empty() ? L"" : L"\\") + std::wstring(60, L'\uD55C');
    ASSERT_TRUE(CreateDirectoryW(folder.Path(name).c_str(), nullptr)) << GetLastError();
  }
  const CString path = folder.Path(name + L"\\" + kNames[1]);
  ASSERT_GT(path.GetLength(), MAX_PATH);
  CFile out(path, kCreate);
  out.Write("long", 4);
  out.Close();
  EXPECT_EQ(ReadAll(path), "long");
}

// Reads the text of the first message box that comes up and closes it.
struct MessageBoxReader {
  static HHOOK hook;
  static std::wstring text;
  static std::wstring caption;
  static void CALLBACK Read(HWND box, UINT, UINT_PTR timer, DWORD) {
    KillTimer(box, timer);
    wchar_t buffer[512] = {};
    GetDlgItemTextW(box, 0xFFFF, buffer, 512);
    text = buffer;
    GetWindowTextW(box, buffer, 512);
    caption = buffer;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
  static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) SetTimer(reinterpret_cast<HWND>(wParam), 1, 10, &Read);  // NOLINT(performance-no-int-to-ptr)
    return CallNextHookEx(hook, code, wParam, lParam);
  }
  MessageBoxReader() { hook = SetWindowsHookExW(WH_CBT, &Proc, nullptr, GetCurrentThreadId()); }
  ~MessageBoxReader() { UnhookWindowsHookEx(hook); }
};
HHOOK MessageBoxReader::hook = nullptr;
std::wstring MessageBoxReader::text;
std::wstring MessageBoxReader::caption;

TEST(UnicodePathTest, TheRealMessageBoxShowsAnyCharacter) {
  const std::wstring text = L"\uB300\uD654 \U0001F600 \uFB01";
  const std::wstring caption = L"\uC81C\uBAA9\U0001F600";
  const MessageBoxReader reader;
  EXPECT_EQ(ShowMessageBox(nullptr, text, caption, MB_OK), IDOK);
  EXPECT_EQ(MessageBoxReader::text, text);
  EXPECT_EQ(MessageBoxReader::caption, caption);
}

}  // namespace
