/*
 * Runs texts through tree-sitter and reduces each tree to error figures. One parser lives as long
 * as the object; Count and ParseOnly each build a tree with Parse, read it and delete it before
 * returning. Count walks the damaged subtrees through CountIn, while ParseOnly reads only the
 * root's flag.
 */
#include "bench/tree_sitter/tree_sitter_c.h"

#include <tree_sitter/api.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

extern "C" const TSLanguage* tree_sitter_c(void);

namespace accuracy {

namespace {

// Every ERROR and MISSING node below `root`, going only into the subtrees
// that hold one.
SyntaxErrors CountIn(TSNode root) {
  SyntaxErrors counts;
  if (!ts_node_has_error(root)) return counts;
  TSTreeCursor cursor = ts_tree_cursor_new(root);
  for (;;) {
    const TSNode node = ts_tree_cursor_current_node(&cursor);
    if (ts_node_is_error(node)) ++counts.errors;
    if (ts_node_is_missing(node)) ++counts.missing;
    if (ts_node_has_error(node) && ts_tree_cursor_goto_first_child(&cursor)) continue;
    bool next = false;
    // Climbs until an ancestor has a next sibling. goto_parent fails at the node the cursor
    // started from, which ends the walk.
    while (!(next = ts_tree_cursor_goto_next_sibling(&cursor))) {
      if (!ts_tree_cursor_goto_parent(&cursor)) break;
    }
    if (!next) break;
  }
  ts_tree_cursor_delete(&cursor);
  return counts;
}

// The length is passed along, so the text need not end in a zero byte.
TSTree* Parse(TSParser* parser, std::string_view text) {
  return ts_parser_parse_string(parser, nullptr, text.data(), static_cast<std::uint32_t>(text.size()));
}

}  // namespace

TreeSitterC::TreeSitterC() : parser_(ts_parser_new()) {
  // The runtime refuses a grammar whose ABI it does not support, and without a language no text
  // can be parsed.
  if (!ts_parser_set_language(parser_, tree_sitter_c())) {
    std::fprintf(stderr, "tree-sitter: the C grammar's ABI %u does not fit this runtime\n", LanguageVersion());
    std::abort();
  }
}

TreeSitterC::~TreeSitterC() { ts_parser_delete(parser_); }

SyntaxErrors TreeSitterC::Count(std::string_view text) {
  TSTree* tree = Parse(parser_, text);
  const SyntaxErrors counts = CountIn(ts_tree_root_node(tree));
  ts_tree_delete(tree);
  return counts;
}

bool TreeSitterC::ParseOnly(std::string_view text) {
  TSTree* tree = Parse(parser_, text);
  const bool error = ts_node_has_error(ts_tree_root_node(tree));
  ts_tree_delete(tree);
  return error;
}

unsigned TreeSitterC::LanguageVersion() { return ts_language_version(tree_sitter_c()); }

}  // namespace accuracy
