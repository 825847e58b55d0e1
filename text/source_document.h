// The source box's document: what open shows, what check examines and what
// save writes, each through the document's encoding (Windows build only).
//
// Open decides the encoding from the bytes before the first NUL (a file cut
// at the read limit may end inside a character), drops a UTF-8 byte order
// mark, numbers the lines and decodes them. Check and save encode the box's
// text back with the same encoding, so an unedited file is checked on, and
// saved as, exactly its bytes (line ends as the save makes them; the byte
// order mark put back).
#pragma once

#include <string>
#include <string_view>

#include "text/document_codec.h"
#include "text/document_encoding.h"
#include "text/source_file.h"

struct ShownDocument {
  std::wstring text;  // the numbered text for the source box
  DocumentEncoding encoding;
};

ShownDocument ShowSource(const OpenedSource& source);

// The bytes the check runs on: characters the encoding cannot store are its
// replacement, '?'.
std::string BytesToCheck(std::wstring_view text, const DocumentEncoding& encoding);

// What saving writes for `encoded` (the box's text encoded with `encoding`):
// without its line numbers (TextToSave), after the byte order mark when the
// encoding has one.
std::string BytesToSave(std::string_view encoded, const DocumentEncoding& encoding);
