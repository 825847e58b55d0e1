#include "text/source_document.h"

#include "engine/source_text.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"

ShownDocument ShowSource(const OpenedSource& source) {
  const std::string_view shown = TextBeforeNul(source.bytes);
  // Only the read limit can break a character off; a NUL ends the text.
  const bool cut_at_limit = shown.size() == source.bytes.size() && source.bytes.size() < source.file_length;
  ShownDocument document;
  document.encoding = DetectEncoding(shown, cut_at_limit);
  document.text = DecodeDocument(NumberLines(WithoutBom(shown, document.encoding)), document.encoding);
  return document;
}

std::string BytesToCheck(std::wstring_view text, const DocumentEncoding& encoding) {
  return EncodeDocument(text, encoding).bytes;
}

std::string BytesToSave(std::string_view encoded, const DocumentEncoding& encoding) {
  std::string bytes = TextToSave(encoded);
  if (encoding.bom) bytes.insert(0, kUtf8Bom);
  return bytes;
}
