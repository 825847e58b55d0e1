// The bytes of a source box's document on their way from a file and back to
// it, before the box's UTF-16 (text/source_document.h adds that step in the
// Windows build).
//
// Open decides the document's encoding and line-end style from the file's
// bytes before the first NUL (DetectEncoding), drops a UTF-8 byte order mark
// and numbers the lines (NumberLines). Save strips the numbers, writes every
// line break in the document's style (TextToSave) and puts the byte order
// mark back. So a file saved without an edit comes back byte for byte when
// its line breaks are all of one style, in its majority style when not.
#pragma once

#include <string>
#include <string_view>

#include "engine/source_text.h"
#include "text/document_encoding.h"

struct NumberedDocument {
  SourceText numbered;  // the numbered text, in the document's encoding
  DocumentEncoding encoding;
};

// The document of a file whose bytes are `file_bytes`, NULs included.
NumberedDocument NumberDocument(std::string_view file_bytes);

// What saving writes for `encoded` (the box's text encoded with `encoding`).
std::string BytesToSave(std::string_view encoded, const DocumentEncoding& encoding);
