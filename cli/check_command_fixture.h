// A test base for kestrine-check's command: writes input files into the test
// temp folder and runs the command on arguments and standard input, keeping
// what it printed on standard output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/check_command.h"

class CheckCommandFixture : public testing::Test {
 protected:
  // `file_prefix` keeps each suite's files apart in the shared temp folder.
  explicit CheckCommandFixture(std::string file_prefix) : file_prefix_(std::move(file_prefix)) {}

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = testing::TempDir() + file_prefix_ + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  int Run(const std::vector<std::string>& args, const std::string& input = "") {
    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCheckCommand(args, in, out, err);
    std::fclose(in);
    out_ = out.str();
    err_ = err.str();
    return status;
  }

  std::string out_;
  std::string err_;

 private:
  std::string file_prefix_;
};
