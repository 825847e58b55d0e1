// Reading and working the program's controls whose messages carry pointers,
// which Windows does not carry from one process to another: the status bar's
// later parts and a drop of files. The pointers point into memory the driver
// takes in the program's process (VirtualAllocEx) and reads or fills from
// outside, as a debugger would. Wine whose 32-bit side runs emulated (qemu
// user mode) cannot read or write another process's memory: there
// CanReachProcessMemory is false and the callers skip. Also key chords
// (Ctrl+O, Shift+F8), typed through the system's input queue so that the
// program sees its modifier keys held down.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Memory in the process of `window`, freed when the object goes.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND window, size_t size);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool Valid() const { return address_ != nullptr; }
  void* Address() const { return address_; }
  bool Write(const void* bytes, size_t size);
  bool Read(void* bytes, size_t size) const;

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// Whether the driver can read and write memory of the process of `window`.
bool CanReachProcessMemory(HWND window);

// The text of part `part` of the status bar `bar`; nullopt when it cannot
// be read (for a part after the first: see CanReachProcessMemory).
std::optional<std::wstring> StatusBarText(HWND bar, int part);

// The selection of the edit control `edit`, in characters (within the
// first 65536).
struct EditSelection {
  DWORD start = 0;
  DWORD end = 0;
};
EditSelection SelectionOf(HWND edit);

// Drops `paths` (full Windows paths) on `window` as the shell does: a
// WM_DROPFILES whose HDROP is a DROPFILES block in the program's memory.
// The block stays until the object goes, so wait for the drop's effect first.
class FileDrop {
 public:
  FileDrop(HWND window, const std::vector<std::wstring>& paths);
  bool Posted() const { return posted_; }

 private:
  RemoteBuffer buffer_;
  bool posted_ = false;
};

// Makes `dialog` the active window with the focus on `control`, then types
// the chord: presses `keys` in order and releases them in reverse.
bool PressChord(HWND dialog, HWND control, const std::vector<WORD>& keys);
// Makes `dialog` the active window with the focus on `control` (an edit
// control then selects its whole text, as a tab to it does).
bool ActivateOn(HWND dialog, HWND control);
// Types the chord into whatever has the keyboard focus.
bool TypeChord(const std::vector<WORD>& keys);

// Right-clicks the middle of `control`: the button's messages posted to it,
// as its thread's message loop receives them from the mouse. (Wine on a
// virtual display now and then drops a right-click typed through the
// system's input queue right after the window came to the front.)
bool RightClick(HWND control);

