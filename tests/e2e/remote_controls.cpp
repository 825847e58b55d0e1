#include "tests/e2e/remote_controls.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>

#include "tests/e2e/bounded_wait.h"
#include "tests/e2e/remote_window.h"

RemoteBuffer::RemoteBuffer(HWND window, size_t size) {
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, ProcessOf(window));
  if (process_ == nullptr) return;
  address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
  if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_ != nullptr) CloseHandle(process_);
}

bool RemoteBuffer::Write(const void* bytes, size_t size) {
  SIZE_T done = 0;
  return address_ != nullptr && WriteProcessMemory(process_, address_, bytes, size, &done) && done == size;
}

bool RemoteBuffer::Read(void* bytes, size_t size) const {
  SIZE_T done = 0;
  return address_ != nullptr && ReadProcessMemory(process_, address_, bytes, size, &done) && done == size;
}

std::optional<std::wstring> StatusBarText(HWND bar, int part) {
  // The first part is the bar's window text, which every Windows carries
  // across processes.
  if (part == 0) return ReadText(bar);
  const auto info = SendBounded(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0);
  if (!info) return std::nullopt;
  const size_t length = LOWORD(*info);
  RemoteBuffer buffer(bar, (length + 1) * sizeof(wchar_t));
  if (!buffer.Valid()) return std::nullopt;
  if (!SendBounded(bar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(buffer.Address())))
    return std::nullopt;
  std::wstring text(length, L'\0');
  if (length > 0 && !buffer.Read(text.data(), length * sizeof(wchar_t))) return std::nullopt;
  return text;
}

bool CanReachProcessMemory(HWND window) {
  RemoteBuffer buffer(window, sizeof(DWORD));
  const DWORD written = 0x6B657374;
  DWORD read = 0;
  return buffer.Write(&written, sizeof written) && buffer.Read(&read, sizeof read) && read == written;
}

EditSelection SelectionOf(HWND edit) {
  // The answer packs both ends in 16 bits each: enough for the tests' texts.
  const auto packed = SendBounded(edit, EM_GETSEL, 0, 0);
  if (!packed) return {};
  return {LOWORD(static_cast<DWORD>(*packed)), HIWORD(static_cast<DWORD>(*packed))};
}

namespace {

// A DROPFILES block with its wide, double-NUL-ended list of names.
std::vector<char> DropBlock(const std::vector<std::wstring>& paths) {
  std::wstring names;
  for (const std::wstring& path : paths) names += path + L'\0';
  names += L'\0';
  DROPFILES header{};
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::vector<char> block(sizeof header + names.size() * sizeof(wchar_t));
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, names.data(), names.size() * sizeof(wchar_t));
  return block;
}

}  // namespace

FileDrop::FileDrop(HWND window, const std::vector<std::wstring>& paths)
    : buffer_(window, DropBlock(paths).size()) {
  const std::vector<char> block = DropBlock(paths);
  posted_ = buffer_.Write(block.data(), block.size()) &&
            PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(buffer_.Address()), 0);
}

bool PressChord(HWND dialog, HWND control, const std::vector<WORD>& keys) {
  return ActivateOn(dialog, control) && TypeChord(keys);
}

bool ActivateOn(HWND dialog, HWND control) {
  SetForegroundWindow(dialog);
  if (!WaitFor([&] { return GetForegroundWindow() == dialog; })) return false;
  return FocusControl(dialog, control);
}

bool TypeChord(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *it;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

bool RightClick(HWND control) {
  RECT client{};
  if (!GetClientRect(control, &client)) return false;
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  return PostMessageW(control, WM_RBUTTONDOWN, MK_RBUTTON, middle) && PostMessageW(control, WM_RBUTTONUP, 0, middle);
}
