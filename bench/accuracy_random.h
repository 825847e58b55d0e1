// The seeded numbers of the accuracy runs: SplitMix64, which gives the same
// numbers on every platform and standard library, so a seed names the same
// drawn edits everywhere.
#pragma once

#include <cstdint>

namespace accuracy {

// SplitMix64's output function: every bit of `z` stirred into every bit.
inline std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The next number of the sequence whose state is `state`.
inline std::uint64_t NextRandom(std::uint64_t& state) { return Mix64(state += 0x9E3779B97F4A7C15ULL); }

}  // namespace accuracy
