/*
 * Looks at a Windows system for tests: registry values and keys, folders, files, the target of a
 * shortcut and what a console program prints. Each call opens what it needs and closes it before
 * it returns, so the calls share no state here. A failed lookup shows in the result, as nullopt,
 * false or an empty string; RunConsoleProgram explains its outcome in the run's account instead.
 */
#include "release/windows_probe.h"

#include <objidl.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

// A registry key opened for reading, closed with the object.
class OpenKey {
 public:
  OpenKey(HKEY root, const std::wstring& key, REGSAM access = KEY_READ) {
    // Null marks a key that could not be opened; callers test get() for it.
    if (RegOpenKeyExW(root, key.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  // A copy would close the same key a second time.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// A handle closed with the object.
class Handle {
 public:
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }
  // For an empty Handle: the call that fills it overwrites the pointer without closing what was
  // there.
  HANDLE* Out() { return &handle_; }
  HANDLE get() const { return handle_; }
  void Close() {
    if (handle_ != nullptr) CloseHandle(handle_);
    // Makes a second Close, or the destructor after an early Close, do nothing.
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

}  // namespace

// A null name reads the key's default value. A REG_EXPAND_SZ comes back as stored, with its
// %variables% unexpanded.
std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& key, const wchar_t* name) {
  const OpenKey open(root, key);
  if (open.get() == nullptr) return std::nullopt;
  DWORD type = 0;
  DWORD size = 0;
  // Asks for the type and size first; the data follows in a second call.
  if (RegQueryValueExW(open.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // The size is in bytes: "ab" with its terminator is 6, which gives room for 3 + 1 characters.
  // The registry may hold a string with or without terminators, so those at the end are stripped
  // below.
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(open.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring value(buffer.data(), size / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return value;
}

std::optional<DWORD> RegistryDword(HKEY root, const std::wstring& key, const wchar_t* name) {
  const OpenKey open(root, key);
  if (open.get() == nullptr) return std::nullopt;
  DWORD type = 0;
  DWORD value = 0;
  // A value longer than four bytes makes the query fail, and one of another type is refused after
  // it.
  DWORD size = sizeof value;
  if (RegQueryValueExW(open.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD) {
    return std::nullopt;
  }
  return value;
}

// A key that exists but cannot be opened for reading counts as absent.
bool RegistryKeyExists(HKEY root, const std::wstring& key) { return OpenKey(root, key).get() != nullptr; }

bool SetRegistryString(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY created = nullptr;
  // Opens the key when it exists, else creates it along with any missing parents.
  if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  // REG_SZ data includes the terminator: "ab" is 3 characters, 6 bytes.
  const DWORD bytes = static_cast<DWORD>(value.size() + 1) * DWORD{sizeof(wchar_t)};
  const bool set = RegSetValueExW(created, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
                   ERROR_SUCCESS;
  RegCloseKey(created);
  return set;
}

std::wstring ShellFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}

std::wstring TempFolder() {
  wchar_t path[MAX_PATH + 1] = {};
  // GetTempPathW fills `path` before the string is built from it, and returns the length without
  // the terminator, or 0 on failure. Its path ends in a backslash, which is stripped so that
  // callers can add their own.
  std::wstring folder(path, GetTempPathW(MAX_PATH + 1, path));
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder;
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::string> FileBytes(const std::wstring& path) {
  // Fails while another process has the file open for writing, as writing is not shared. Failure
  // is INVALID_HANDLE_VALUE here, not the null that Handle takes for empty.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  // A successful read of 0 bytes is the end of the file. A failed read gives nullopt, not the part
  // read so far.
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return bytes;
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit too; without the first test a
  // missing path would pass for a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<ULONGLONG> FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 5 give
  // 4294967301.
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32U) | data.nFileSizeLow;
}

std::wstring ShortcutTarget(const std::wstring& shortcut) {
  // Just a successful call may be paired with CoUninitialize. It fails when the thread already
  // uses COM in another mode, and then the shortcut can still be read.
  const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  std::wstring target;
  IShellLinkW* link = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link)))) {
    IPersistFile* file = nullptr;
    // The same object has two faces: IPersistFile loads the .lnk file, IShellLinkW then tells its
    // target. Both are released before COM is closed.
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t path[MAX_PATH] = {};
      if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
          SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0))) {
        target = path;
      }
      file->Release();
    }
    link->Release();
  }
  if (com) CoUninitialize();
  return target;
}

ConsoleRun RunConsoleProgram(std::wstring command_line, std::chrono::milliseconds limit) {
  ConsoleRun run;
  // Makes both pipe ends inheritable; the read end is taken back below, so the child gets the
  // write end alone.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  Handle read_end;
  Handle write_end;
  if (!CreatePipe(read_end.Out(), write_end.Out(), &inherit, 0)) {
    run.account = "no pipe for its output, error " + std::to_string(GetLastError());
    return run;
  }
  SetHandleInformation(read_end.get(), HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write_end.get();
  // Errors go into the same pipe, so `output` holds both streams in one text.
  startup.hStdError = write_end.get();
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the parameter taken by value. Handle
  // inheritance must be on for the child to get the pipe.
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &process)) {
    run.account = "it did not start, error " + std::to_string(GetLastError());
    return run;
  }
  write_end.Close();
  // Read while the program runs, without waiting for the pipe's end: a
  // program it started (Wine's explorer, say) may hold the pipe open for good.
  const ULONGLONG started = GetTickCount64();
  const ULONGLONG deadline = started + static_cast<ULONGLONG>(limit.count());
  bool ended = false;
  for (;;) {
    // Noted before the pipe is emptied: what the program wrote before it ended is then picked up
    // by this last round. Emptying it on each round also keeps the program from blocking on a full
    // pipe.
    ended = WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0;
    DWORD available = 0;
    // ReadFile would wait on an empty pipe, so bytes are read just when some are known to be
    // there.
    while (PeekNamedPipe(read_end.get(), nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      std::string chunk(available, '\0');
      DWORD got = 0;
      if (!ReadFile(read_end.get(), chunk.data(), available, &got, nullptr) || got == 0) break;
      run.output.append(chunk, 0, got);
    }
    if (ended || GetTickCount64() >= deadline) break;
  }
  if (ended) GetExitCodeProcess(process.hProcess, &run.exit_code);
  // Ends this one process, not those it started. The exit code in `run` then keeps its initial
  // value.
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  run.ended = ended;
  const std::string ran = SecondsText(std::chrono::milliseconds(GetTickCount64() - started));
  run.account = (ended ? "it ended after " + ran + " with exit code " + std::to_string(run.exit_code)
                       : "it still ran after " + ran + " and was ended") +
                ", having written \"" + run.output + "\"";
  return run;
}
