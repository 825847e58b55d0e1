/*
 * Opens a file's bytes as numbered text and turns such text back into bytes, both guided by one
 * DocumentEncoding.
 */
#include "text/document_bytes.h"

#include "text/line_numbering.h"
#include "text/line_stripping.h"

NumberedDocument NumberDocument(std::string_view file_bytes) {
  const std::string_view shown = TextBeforeNul(file_bytes);
  NumberedDocument document;
  document.encoding = DetectEncoding(shown);
  // The mark goes first, so the numbering starts at real text.
  document.numbered = NumberLines(WithoutBom(shown, document.encoding));
  return document;
}

std::string BytesToSave(std::string_view encoded, const DocumentEncoding& encoding) {
  std::string bytes = TextToSave(encoded, encoding.line_end);
  if (encoding.bom) bytes.insert(0, kUtf8Bom);
  return bytes;
}
