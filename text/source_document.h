// The source box's document: what open shows, what check examines and what
// save writes, each through the document's encoding (Windows build only).
//
// Open turns the file's bytes into the numbered text (text/document_bytes.h)
// and decodes it. Check and save encode the box's text back with the same
// encoding, so an unedited file is checked on, and saved as, exactly its
// bytes (line breaks in the document's style; the byte order mark put back).
#pragma once

#include <string>
#include <string_view>

#include "text/document_bytes.h"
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
