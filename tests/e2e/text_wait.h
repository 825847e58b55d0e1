// Waiting for a text to arrive in a box of the program, and saying what was
// there instead when it does not.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "tests/e2e/bounded_wait.h"
#include "tests/e2e/kestrine_process.h"

// Waits until the box `box` (kSourceBox, kReportBox) of `program` holds
// `expected` (code page 936 bytes), as long as the program runs, up to
// `limit`. When it gives up, the failure says how long it waited, where the
// text it last read differs from the one expected (both shown from there) or
// that the box did not answer, and what the program was doing.
::testing::AssertionResult TextArrives(const KestrineProcess& program, int box, std::string_view expected,
                                       std::chrono::milliseconds limit = kDefaultWait);

// How `seen` differs from `expected`, both code page 936 bytes: their lengths
// and each from the first byte where they part, as UTF-8 with control
// characters escaped ("\r\n"), cut after a few dozen characters.
std::string TextDifference(std::string_view seen, std::string_view expected);
