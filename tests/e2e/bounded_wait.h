// Bounded polling: every wait of the driver ends, found or not.
//
// WaitFor calls `probe` until it returns a value that converts to true, or
// until `limit` has passed; it returns that value, or the last (false) one.
// The default limit is generous (Wine may run emulated, on a loaded
// machine); a test that waits in vain fails instead of hanging.
#pragma once

#include <windows.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kDefaultWait = 30s;

template <class Probe>
auto WaitFor(Probe probe, std::chrono::milliseconds limit = kDefaultWait) -> decltype(probe()) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto value = probe();
    if (value || std::chrono::steady_clock::now() >= deadline) return value;
    std::this_thread::sleep_for(20ms);
  }
}
