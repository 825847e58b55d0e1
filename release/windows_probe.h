// What the release test reads of a Windows system: registry values, the
// shell's folders, a shortcut's target, and a console program's output.
// Every function answers "not there" (nullopt, false, empty) instead of
// failing, so that a test states what it expected.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/e2e/bounded_wait.h"

// A string value (REG_SZ or REG_EXPAND_SZ, unexpanded) of `root`\`key`;
// `name` nullptr is the key's default value.
std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& key, const wchar_t* name);
std::optional<DWORD> RegistryDword(HKEY root, const std::wstring& key, const wchar_t* name);
bool RegistryKeyExists(HKEY root, const std::wstring& key);
// Sets a string value, creating the key when needed.
bool SetRegistryString(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value);

// A folder of the shell (CSIDL_PROGRAM_FILES, CSIDL_COMMON_PROGRAMS, ...),
// empty when the system has none.
std::wstring ShellFolder(int csidl);
std::wstring TempFolder();  // with no trailing backslash

bool FileExists(const std::wstring& path);
bool FolderExists(const std::wstring& path);
std::optional<ULONGLONG> FileSize(const std::wstring& path);
// A file's bytes; nothing when it cannot be read.
std::optional<std::string> FileBytes(const std::wstring& path);
// The path a shortcut (.lnk) leads to; empty when it cannot be read.
std::wstring ShortcutTarget(const std::wstring& shortcut);

struct ConsoleRun {
  bool ended = false;   // false: it could not start, or still ran at the limit
  DWORD exit_code = 0;  // when it ended
  std::string output;   // standard output and standard error, as bytes
  std::string account;  // how the run went, for a test's message
};
// Runs `command_line` (the program is its first word) and waits up to
// `limit` for it to end. The output is what the program wrote until it
// ended, or until the limit; `account` says whether it started, how long it
// ran, how it ended and what it wrote.
ConsoleRun RunConsoleProgram(std::wstring command_line, std::chrono::milliseconds limit = kStartWait);
