// A document's encoding: how the bytes of a source file become the text of
// the source box and back, its line-end style (text/line_ends.h) included.
//
// Open decides it from the file's bytes (DetectEncoding): UTF-8 when they
// begin with the UTF-8 byte order mark, or are valid UTF-8 and hold at least
// one non-ASCII byte; code page 936 (GBK) otherwise. A text that never came
// from a file is GBK.
//
// The UTF-8 conversion here is lossless for every byte sequence: a byte that
// is not part of a valid UTF-8 sequence becomes the lone surrogate
// U+DC00 + byte (U+DC80..U+DCFF, which valid UTF-8 never yields) and encodes
// back to that byte. The GBK conversion needs the system's code page tables
// and lives with the Windows build (text/document_codec.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/line_ends.h"

enum class TextEncoding { kGbk, kUtf8 };

struct DocumentEncoding {
  TextEncoding encoding = TextEncoding::kGbk;
  // Whether the file begins with the UTF-8 byte order mark (kept on save).
  bool bom = false;
  // How Save writes the line breaks.
  LineEnd line_end = LineEnd::kCrLf;

  friend bool operator==(const DocumentEncoding& a, const DocumentEncoding& b) {
    return a.encoding == b.encoding && a.bom == b.bom && a.line_end == b.line_end;
  }
};

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Whether `bytes` are valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF). With `cut_at_end`, a sequence that the end of `bytes`
// breaks off counts as valid: the bytes are the start of a longer file.
bool IsValidUtf8(std::string_view bytes, bool cut_at_end = false);

// The encoding of a file that starts with `bytes` (see above) and its
// line-end style (DetectLineEnd); `cut_at_end` as for IsValidUtf8.
DocumentEncoding DetectEncoding(std::string_view bytes, bool cut_at_end = false);

// `bytes` without a leading byte order mark when `encoding` has one.
std::string_view WithoutBom(std::string_view bytes, const DocumentEncoding& encoding);

// UTF-8 bytes to UTF-16, losslessly (see above).
std::u16string DecodeUtf8(std::string_view bytes);

// UTF-16 to UTF-8. The stand-ins U+DC80..U+DCFF give back their bytes; any
// other unpaired surrogate is not a character and becomes '?'.
std::string EncodeUtf8(std::u16string_view text);

// How many characters a user sees in `text`: a surrogate pair is one.
std::size_t CharacterCount(std::u16string_view text);
