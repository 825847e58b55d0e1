// Converting a document between its bytes and the UTF-16 text of the source
// box, with the document's encoding (text/document_encoding.h); Windows
// build only, where the system's code page 936 is at hand.
//
// Both directions are lossless for every byte sequence: GBK keeps the bytes
// that code page 936 cannot decode as the private-use characters of
// framework/cp936.h, UTF-8 as the stand-ins of text/document_encoding.h. A
// character that the encoding cannot store becomes '?' (one per character,
// a surrogate pair being one), and EncodeDocument says how many there were
// and on which line of the text the first one stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/document_encoding.h"

// The text of `bytes` (a byte order mark included as a character: drop it
// first with WithoutBom).
std::wstring DecodeDocument(std::string_view bytes, const DocumentEncoding& encoding);

struct EncodedDocument {
  std::string bytes;
  // The characters that became '?'.
  std::size_t unencodable = 0;
  // The line (from 1, counting line feeds) of the first of them; 0 when none.
  std::size_t first_unencodable_line = 0;
};

// The bytes of `text`, without a byte order mark.
EncodedDocument EncodeDocument(std::wstring_view text, const DocumentEncoding& encoding);

// The name of the encoding as the program shows it: "GBK" or "UTF-8".
const wchar_t* EncodingName(const DocumentEncoding& encoding);
