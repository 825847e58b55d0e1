#include "framework/app_names.h"

namespace {

std::string_view BeforeLastDot(std::string_view path) {
  const size_t dot = path.rfind('.');
  return dot == std::string_view::npos ? path : path.substr(0, dot);
}

}  // namespace

std::string ExecutableName(std::string_view modulePath) {
  const std::string_view stem = BeforeLastDot(modulePath);
  const size_t separator = stem.find_last_of("\\/:");
  return std::string(separator == std::string_view::npos ? stem : stem.substr(separator + 1));
}

std::string HelpFilePath(std::string_view modulePath) {
  return std::string(BeforeLastDot(modulePath)) + ".HLP";
}
