/* The smallest program that parses a C text with tree-sitter, for
 * size.sh: built once with the parser (-DWITH_TREE_SITTER) and once
 * without, the difference of the two stripped executables is what the
 * runtime and the C grammar add to a program that uses them. */
#include <stdio.h>
#include <string.h>

#ifdef WITH_TREE_SITTER
#include <tree_sitter/api.h>
const TSLanguage *tree_sitter_c(void);
#endif

int main(int argc, char **argv) {
  const char *text = argc > 1 ? argv[1] : "int main(void) { return 0; }\n";
  int errors = 0;
#ifdef WITH_TREE_SITTER
  TSParser *parser = ts_parser_new();
  ts_parser_set_language(parser, tree_sitter_c());
  TSTree *tree = ts_parser_parse_string(parser, NULL, text, (uint32_t)strlen(text));
  errors = ts_node_has_error(ts_tree_root_node(tree));
  ts_tree_delete(tree);
  ts_parser_delete(parser);
#else
  errors = (int)strlen(text) < 0;
#endif
  printf("%d\n", errors);
  return 0;
}
