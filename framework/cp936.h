// Lossless conversion between the program's 8-bit text (code page 936) and
// the UTF-16 text of the wide Win32 functions.
//
// Every byte string survives the round trip WideFromCp936 -> Cp936FromWide
// unchanged, whatever it holds (invalid GBK, a lone lead byte, UTF-8, binary
// junk): a byte or byte pair that code page 936 decodes and encodes back to
// the same bytes becomes its character; every other byte becomes one
// character of the private-use block U+F780..U+F7FF, which encodes back to
// that byte. A character typed by the user that code page 936 cannot hold
// becomes one '?' (a surrogate pair is one character). Conversion stops at
// nothing: NUL bytes convert like any other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The private-use character that stands for the undecodable byte `byte`.
constexpr wchar_t kRawByteBase = 0xF780;
constexpr wchar_t RawByteChar(unsigned char byte) {
  return static_cast<wchar_t>(kRawByteBase + (byte - 0x80));
}

std::wstring WideFromCp936(std::string_view bytes);
std::string Cp936FromWide(std::wstring_view text);

// Encoding with an account of what was lost.
struct Cp936Encoded {
  std::string bytes;
  // Characters that became '?' (a surrogate pair counts once).
  std::size_t unencodable = 0;
  // Where the first of them starts in the text; npos when none.
  std::size_t first_unencodable = std::wstring_view::npos;
};
Cp936Encoded EncodeCp936(std::wstring_view text);
