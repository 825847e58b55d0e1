// The smallest Win32 dialog program, built as kestrine.exe is (32-bit,
// static run-time, -mwindows -municode): the floor the window benchmark
// sets kestrine's start-up beside. Its dialog, made in memory, carries
// kestrine's caption so that the benchmark's driver finds it the same way;
// it holds one multi-line edit box and closes with Esc.
#include <windows.h>

#include <cstring>
#include <cwchar>

namespace {

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

// Appends `text` as the template's UTF-16 string (NUL-terminated).
WORD* AppendText(WORD* at, const wchar_t* text) {
  const std::size_t length = std::wcslen(text) + 1;
  std::memcpy(at, text, length * sizeof(WORD));
  return at + length;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  alignas(DWORD) WORD words[256] = {};
  auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words);
  dialog->style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
  dialog->cdit = 1;
  dialog->cx = 300;
  dialog->cy = 200;
  WORD* at = reinterpret_cast<WORD*>(dialog + 1);
  *at++ = 0;  // no menu
  *at++ = 0;  // the standard dialog class
  at = AppendText(at, L"Brisoldev1.0");
  *at++ = 10;
  at = AppendText(at, L"\x5B8B\x4F53");  // 宋体
  // The item starts on a DWORD boundary.
  if ((reinterpret_cast<ULONG_PTR>(at) & 3) != 0) ++at;
  auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(at);
  item->style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | WS_VSCROLL;
  item->x = 5;
  item->y = 5;
  item->cx = 290;
  item->cy = 190;
  item->id = 1006;
  at = reinterpret_cast<WORD*>(item + 1);
  *at++ = 0xFFFF;
  *at++ = 0x0081;  // Edit
  *at++ = 0;       // no text
  *at++ = 0;       // no creation data
  return static_cast<int>(DialogBoxIndirectParamW(instance, dialog, nullptr, DialogProc, 0));
}
