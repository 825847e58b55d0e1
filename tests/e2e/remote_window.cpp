#include "tests/e2e/remote_window.h"

#include "tests/e2e/gbk_text.h"

std::optional<LRESULT> SendBounded(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT timeout_ms) {
  DWORD_PTR result = 0;
  // No SMTO_ABORTIFHUNG: on a loaded machine, where Wine runs emulated, a
  // window that is merely slow (a file dialog filling its list) counts as
  // hung after five seconds; the timeout alone bounds the wait.
  if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_BLOCK, timeout_ms, &result)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(result);
}

std::optional<std::wstring> ReadText(HWND window, UINT timeout_ms) {
  const auto length = SendBounded(window, WM_GETTEXTLENGTH, 0, 0, timeout_ms);
  if (!length) return std::nullopt;
  std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
  const auto copied = SendBounded(window, WM_GETTEXT, text.size(),
                                  reinterpret_cast<LPARAM>(text.data()), timeout_ms);
  if (!copied) return std::nullopt;
  text.resize(static_cast<size_t>(*copied));
  return text;
}

std::string ReadGbk(HWND window) {
  const auto text = ReadText(window);
  return text ? ToGbk(*text) : std::string();
}

bool WriteText(HWND window, std::wstring_view text, UINT timeout_ms) {
  const std::wstring terminated(text);
  return SendBounded(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(terminated.c_str()),
                     timeout_ms)
      .has_value();
}

bool WriteGbk(HWND window, std::string_view bytes) { return WriteText(window, FromGbk(bytes)); }

bool Click(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  return button != nullptr && SendBounded(button, BM_CLICK, 0, 0).has_value();
}

bool PostClick(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  return button != nullptr &&
         PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button));
}

void PostKey(HWND window, UINT key) {
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(window, WM_KEYDOWN, key, scan | 1);
  // Key-up: previous state down (bit 30) and transition (bit 31).
  const auto up_bits = static_cast<LPARAM>(0xC0000000U);
  PostMessageW(window, WM_KEYUP, key, scan | 1 | up_bits);
}

bool FocusControl(HWND dialog, HWND control) {
  return SendBounded(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE).has_value();
}

void TypeChars(HWND control, std::wstring_view text) {
  for (wchar_t c : text) PostMessageW(control, WM_CHAR, c, 1);
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

namespace {

BOOL CALLBACK CollectVisible(HWND window, LPARAM list) {
  // The list's address travels through EnumWindows' LPARAM.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND FindProcessWindow(DWORD pid, std::wstring_view caption) {
  for (HWND window : TopLevelWindows()) {
    if (ProcessOf(window) != pid) continue;
    const auto text = ReadText(window, 5000);
    if (text && *text == caption) return window;
  }
  return nullptr;
}

std::vector<HWND> OwnedDialogs(HWND owner) {
  std::vector<HWND> dialogs;
  for (HWND window : TopLevelWindows()) {
    if (GetWindow(window, GW_OWNER) == owner && ClassName(window) == L"#32770") {
      dialogs.push_back(window);
    }
  }
  return dialogs;
}
