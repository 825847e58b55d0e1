#include "text/save_name.h"

std::string WithCExtension(std::string_view chosen) {
  std::string name(chosen);
  if (name.empty()) return name;
  if (name.size() < 2 || name.compare(name.size() - 2, 2, ".c") != 0) name += ".c";
  return name;
}

std::wstring WithCExtension(std::wstring_view chosen) {
  std::wstring name(chosen);
  if (name.empty()) return name;
  if (name.size() < 2 || name.compare(name.size() - 2, 2, L".c") != 0) name += L".c";
  return name;
}
