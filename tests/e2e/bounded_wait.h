// Bounded polling: every wait of the driver ends, found or not.
//
// WaitFor calls `probe` until it returns a value that converts to true, or
// until `limit` has passed; it returns that value, or the last (false) one.
// A wait that is met returns at once, so the limits are set for the slowest
// machine the tests run on and cost only a failing test: Wine may run
// emulated, on two cores shared with builds, where a step that takes a
// second alone can take a minute. A test that waits in vain fails instead of
// hanging, and says what it saw.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

using namespace std::chrono_literals;

// One step the program was asked for: a window, a text, a dialog, an answer.
constexpr std::chrono::milliseconds kDefaultWait = 120s;
// A program's start and what it shows first: the first start of a program in
// a fresh Wine prefix also starts Wine's desktop and fills its caches.
constexpr std::chrono::milliseconds kStartWait = 300s;

template <class Probe>
auto WaitFor(Probe probe, std::chrono::milliseconds limit = kDefaultWait) -> decltype(probe()) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto value = probe();
    if (value || std::chrono::steady_clock::now() >= deadline) return value;
    std::this_thread::sleep_for(20ms);
  }
}

// "12.3 s": how long a wait lasted, for the messages of a test that gave up.
inline std::string SecondsText(std::chrono::steady_clock::duration duration) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(duration).count());
  return text;
}
