// CFileException: how every file failure of the program is reported.
//
// Carries the cause (one of the fifteen below), the operating system's error
// number and the file name to show. Thrown by CFile; caught by the message
// dispatch around each handler (framework/dispatch.h), which shows
// FileErrorMessage() in a stop box.
#pragma once

#include "framework/text_string.h"
#include "framework/framework_ids.h"

class CFileException {
 public:
  enum Cause {
    none = 0,
    generic = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  CFileException(int cause, long osError, CString fileName)
      : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}

  // The cause that the operating system's error `osError` stands for.
  static int OsErrorToCause(long osError);

  // Throws the exception for `osError` with `fileName`.
  [[noreturn]] static void ThrowOsError(long osError, const CString& fileName);

  int m_cause;
  long m_lOsError;
  CString m_strFileName;
};

// String-table id of the message for `cause` (0..14).
constexpr unsigned kFileErrorStringBase = IDS_FILE_ERROR_BASE;
constexpr unsigned FileErrorStringId(int cause) { return kFileErrorStringBase + static_cast<unsigned>(cause); }

// String-table id of the name shown when the exception carries none.
constexpr unsigned kUnnamedFileStringId = IDS_UNNAMED_FILE;

// `message` with every "%1" replaced by `name`; the replacement is not
// scanned again, so a name holding "%1" or "%s" stays as it is.
CString ReplacePercentOne(std::wstring_view message, std::wstring_view name);

// The text the file-error box shows for `e`: the cause's message from the
// string table with "%1" replaced by the file name, or by the unnamed-file
// text when the name is empty.
CString FileErrorMessage(const CFileException& e);
