#include "framework/app_names.h"

namespace {

std::wstring_view BeforeLastDot(std::wstring_view path) {
  const size_t dot = path.rfind(L'.');
  return dot == std::wstring_view::npos ? path : path.substr(0, dot);
}

}  // namespace

std::wstring ExecutableName(std::wstring_view modulePath) {
  const std::wstring_view stem = BeforeLastDot(modulePath);
  const size_t separator = stem.find_last_of(L"\\/:");
  return std::wstring(separator == std::wstring_view::npos ? stem : stem.substr(separator + 1));
}

std::wstring HelpFilePath(std::wstring_view modulePath) {
  return std::wstring(BeforeLastDot(modulePath)) + L".HLP";
}
