// The guard around every handler the framework runs from a Win32 callback.
//
// No exception may leave a window or dialog procedure: the cross compiler's
// unwinder cannot pass through the system's frames. RunGuarded catches
//  - CFileException: the file-error box (stop icon, OK, the application's
//    name as caption, the cause's message with the file name);
//  - anything else, std::bad_alloc included: a stop box saying what failed;
// and the program goes on with the next message.
#pragma once

#include <windows.h>

#include <exception>
#include <new>

#include "framework/file_exception.h"

void ReportFileException(HWND owner, const CFileException& e);
void ReportOutOfMemory(HWND owner);
// `what` is the exception's own 8-bit text.
void ReportUnexpectedException(HWND owner, const char* what);

// String-table ids of the stop boxes' texts.
constexpr unsigned kOutOfMemoryStringId = IDS_OUT_OF_MEMORY;
constexpr unsigned kUnexpectedErrorStringId = IDS_UNEXPECTED_ERROR;

// Runs `handler`; returns false when it ended with an exception (reported).
template <typename Handler>
bool RunGuarded(HWND owner, Handler&& handler) noexcept {
  try {
    try {
      handler();
      return true;
    } catch (const CFileException& e) {
      ReportFileException(owner, e);
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory(owner);
    } catch (const std::exception& e) {
      ReportUnexpectedException(owner, e.what());
    } catch (...) {
      ReportUnexpectedException(owner, "");
    }
  } catch (...) {
    // The report itself failed (no memory left for the box): nothing more
    // can be shown, and nothing may escape.
  }
  return false;
}
