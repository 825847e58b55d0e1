#include "text/save_name.h"

std::string WithCExtension(std::string_view chosen) {
  std::string name(chosen);
  if (name.empty()) return name;
  if (name.size() < 2 || name.compare(name.size() - 2, 2, ".c") != 0) name += ".c";
  return name;
}
