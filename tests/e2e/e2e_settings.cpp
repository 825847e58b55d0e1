#include "tests/e2e/e2e_settings.h"

#include <windows.h>

#include <cstring>

namespace {

E2eSettings settings;

std::wstring Utf8ToWide(const std::string& text) {
  if (text.empty()) return {};
  const int chars = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0);
  std::wstring out(chars, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), chars);
  return out;
}

}  // namespace

std::wstring WindowsPath(const std::string& path) {
  std::wstring out = Utf8ToWide(path);
  if (!out.empty() && out[0] == L'/') out = L"Z:" + out;
  for (wchar_t& c : out) {
    if (c == L'/') c = L'\\';
  }
  return out;
}

std::string ParseE2eSettings(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--kestrine=", 0) == 0) settings.kestrine = WindowsPath(arg.substr(11));
    if (arg.rfind("--artifacts=", 0) == 0) settings.artifacts = WindowsPath(arg.substr(12));
    if (arg.rfind("--refusing-folder=", 0) == 0) settings.refusing_folder = WindowsPath(arg.substr(18));
    if (arg.rfind("--full-drive=", 0) == 0) settings.full_drive = WindowsPath(arg.substr(13));
  }
  if (settings.kestrine.empty()) return "missing --kestrine=PATH (the program under test)";
  if (settings.artifacts.empty()) return "missing --artifacts=PATH (a folder for work files)";
  CreateDirectoryW(settings.artifacts.c_str(), nullptr);
  return {};
}

const E2eSettings& Settings() { return settings; }
