// Made files for the tests of the open -> numbered text -> save path: every
// kind of line end, encodings, invalid bytes, a large file. Each names the
// bytes a save without an edit must write: the file itself, or for mixed
// line ends the file in its majority style.
#pragma once

#include <string>
#include <vector>

struct RoundTripCase {
  std::string name;
  std::string bytes;
  std::string saved;
};

std::vector<RoundTripCase> RoundTripCases();
