// tree-sitter's C grammar (tree-sitter-c 0.21.4 on the runtime that the npm
// package tree-sitter 0.21.1 vendors, both compiled from their C sources into
// this tool): a C text parsed, and the places where the parser had to
// recover counted. Only the measurement tool kestrine-tree-sitter uses it.
#pragma once

#include <string_view>

struct TSParser;

namespace accuracy {

// What tree-sitter made of a text: its ERROR nodes (code it skipped) and its
// MISSING nodes (tokens it made up), counted over the whole tree.
struct SyntaxErrors {
  int errors = 0;
  int missing = 0;

  int Total() const { return errors + missing; }
  bool Clean() const { return Total() == 0; }
};

class TreeSitterC {
 public:
  TreeSitterC();
  ~TreeSitterC();
  TreeSitterC(const TreeSitterC&) = delete;
  TreeSitterC& operator=(const TreeSitterC&) = delete;

  // The recoveries of one parse of `text`.
  SyntaxErrors Count(std::string_view text);

  // One parse of `text`, the tree thrown away: what the speed run times.
  // Whether the tree has any error (to keep the work from being skipped).
  bool ParseOnly(std::string_view text);

  // The grammar's ABI version, as the runtime reads it.
  static unsigned LanguageVersion();

 private:
  TSParser* parser_;
};

}  // namespace accuracy
