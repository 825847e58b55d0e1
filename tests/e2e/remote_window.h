// Working another process's windows from outside, as a user's input would.
//
// Every message is sent with a timeout (SendMessageTimeoutW), so a program
// that stops answering fails the test instead of hanging it. Texts are read
// with WM_GETTEXT: GetWindowText does not read another process's controls.
// Clicks that open a modal window must be posted (PostClick), because a sent
// click would return only when that window closes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/bounded_wait.h"

// How long a sent message waits for its answer by default: one step.
constexpr UINT kAnswerMs = static_cast<UINT>(kDefaultWait.count());

// Sends a message and waits up to `timeout_ms` for the answer; nullopt when
// the window did not answer in time or is gone.
std::optional<LRESULT> SendBounded(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT timeout_ms = kAnswerMs);

// The whole text of a window or control; nullopt when it did not answer.
std::optional<std::wstring> ReadText(HWND window, UINT timeout_ms = kAnswerMs);
// The text as code page 936 bytes; empty when it could not be read.
std::string ReadGbk(HWND window);
bool WriteText(HWND window, std::wstring_view text, UINT timeout_ms = kAnswerMs);
bool WriteGbk(HWND window, std::string_view bytes);

// A click on the button `id` of `dialog` that waits for the command to end.
bool Click(HWND dialog, int id);
// A click that returns at once: for buttons that open a modal window.
bool PostClick(HWND dialog, int id);
// Posts the key press and release of `key` to `window`.
void PostKey(HWND window, UINT key);
// Gives the keyboard focus to `control` the way the dialog itself does.
bool FocusControl(HWND dialog, HWND control);
// Types `text` as characters (WM_CHAR) into `control`.
void TypeChars(HWND control, std::wstring_view text);

std::wstring ClassName(HWND window);
DWORD ProcessOf(HWND window);

// The visible top-level windows, in z-order.
std::vector<HWND> TopLevelWindows();
// The visible top-level windows of process `pid` with caption `caption`.
HWND FindProcessWindow(DWORD pid, std::wstring_view caption);
// The visible dialog-class (#32770) windows owned by `owner`.
std::vector<HWND> OwnedDialogs(HWND owner);
