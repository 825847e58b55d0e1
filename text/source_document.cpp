#include "text/source_document.h"

ShownDocument ShowSource(const OpenedSource& source) {
  NumberedDocument numbered = NumberDocument(source.bytes);
  ShownDocument document;
  document.text = DecodeDocument(numbered.numbered, numbered.encoding);
  document.encoding = numbered.encoding;
  return document;
}

std::string BytesToCheck(std::wstring_view text, const DocumentEncoding& encoding) {
  return EncodeDocument(text, encoding).bytes;
}
