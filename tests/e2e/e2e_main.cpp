// The end-to-end test driver: a Windows console program that starts the real
// kestrine.exe and works its windows from outside.
//   kestrine_e2e --kestrine=PATH --artifacts=PATH [GoogleTest options]
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/e2e_settings.h"

int main(int argc, char** argv) {
  // Progress shows as it happens, also when CTest reads it through a pipe.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ::testing::InitGoogleTest(&argc, argv);
  const std::string error = ParseE2eSettings(argc, argv);
  if (!error.empty()) {
    std::fprintf(stderr, "kestrine_e2e: %s\n", error.c_str());
    return 2;
  }
  return RUN_ALL_TESTS();
}
