#include "framework/file_exception.h"

#include <windows.h>

int CFileException::OsErrorToCause(long osError) {
  switch (osError) {
    case NO_ERROR:
      return none;
    case ERROR_FILE_NOT_FOUND:
      return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_SHARING_BUFFER_EXCEEDED:
      return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
      return accessDenied;
    case ERROR_INVALID_HANDLE:
      return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
      return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
      return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
      return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
      return hardIO;
    case ERROR_SHARING_VIOLATION:
      return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED:
      return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return diskFull;
    case ERROR_HANDLE_EOF:
      return endOfFile;
    default:
      return generic;
  }
}

void CFileException::ThrowOsError(long osError, const CString& fileName) {
  throw CFileException(OsErrorToCause(osError), osError, fileName);
}

CString ReplacePercentOne(std::wstring_view message, std::wstring_view name) {
  std::wstring out;
  out.reserve(message.size() + name.size());
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] == L'%' && i + 1 < message.size() && message[i + 1] == L'1') {
      out += name;
      ++i;
    } else {
      out += message[i];
    }
  }
  return {std::move(out)};
}

CString FileErrorMessage(const CFileException& e) {
  CString message;
  const int cause = (e.m_cause >= CFileException::none && e.m_cause <= CFileException::endOfFile)
                        ? e.m_cause
                        : CFileException::generic;
  message.LoadString(FileErrorStringId(cause));
  CString name = e.m_strFileName;
  if (name.IsEmpty()) name.LoadString(kUnnamedFileStringId);
  return ReplacePercentOne(message.view(), name.view());
}
