#include "framework/cp936.h"

#include <windows.h>

#include <array>
#include <memory>

namespace {

constexpr UINT kCodePage = 936;
constexpr unsigned char kFirstLead = 0x81;
constexpr unsigned char kLastLead = 0xFE;

// The two tables, built once from the system's code page 936: what a byte
// pair (lead << 8 | trail) or a single high byte (0x00hh) decodes to, 0 when
// it does not round-trip; and for each character the bytes it encodes to, 0
// when none.
struct Cp936Tables {
  std::array<wchar_t, 0x10000> decode{};
  std::array<unsigned short, 0x10000> encode{};
};

bool IsRawByteChar(wchar_t c) { return c >= kRawByteBase && c <= RawByteChar(0xFF); }

// The one character `bytes` decodes to when it encodes back to the same
// bytes; 0 otherwise.
wchar_t RoundTripChar(const char* bytes, int count) {
  wchar_t wide[4];
  const int n = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, count, wide, 4);
  if (n != 1 || wide[0] < 0x80 || IsRawByteChar(wide[0])) return 0;
  char back[8];
  BOOL lossy = FALSE;
  const int m = WideCharToMultiByte(kCodePage, 0, wide, 1, back, sizeof back, nullptr, &lossy);
  if (lossy || m != count) return 0;
  for (int i = 0; i < count; ++i)
    if (back[i] != bytes[i]) return 0;
  return wide[0];
}

std::unique_ptr<Cp936Tables> BuildTables() {
  auto tables = std::make_unique<Cp936Tables>();
  for (unsigned single = 0x80; single <= 0xFF; ++single) {
    const char byte = static_cast<char>(single);
    const wchar_t c = RoundTripChar(&byte, 1);
    if (c != 0) {
      tables->decode[single] = c;
      tables->encode[c] = static_cast<unsigned short>(single);
    }
  }
  for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const wchar_t c = RoundTripChar(pair, 2);
      if (c != 0) {
        tables->decode[lead << 8 | trail] = c;
        tables->encode[c] = static_cast<unsigned short>(lead << 8 | trail);
      }
    }
  }
  return tables;
}

const Cp936Tables& Tables() {
  static const std::unique_ptr<Cp936Tables> tables = BuildTables();
  return *tables;
}

}  // namespace

std::wstring WideFromCp936(std::string_view bytes) {
  const Cp936Tables& t = Tables();
  std::wstring out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += static_cast<wchar_t>(b);
      continue;
    }
    if (b >= kFirstLead && b <= kLastLead && i + 1 < bytes.size()) {
      const auto trail = static_cast<unsigned char>(bytes[i + 1]);
      const wchar_t c = t.decode[b << 8 | trail];
      if (c != 0) {
        out += c;
        ++i;
        continue;
      }
    }
    const wchar_t single = t.decode[b];
    out += single != 0 ? single : RawByteChar(b);
  }
  return out;
}

Cp936Encoded EncodeCp936(std::wstring_view text) {
  const Cp936Tables& t = Tables();
  Cp936Encoded result;
  std::string& out = result.bytes;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (IsRawByteChar(c)) {
      out += static_cast<char>(c - kRawByteBase + 0x80);
    } else if (const unsigned short code = t.encode[c]; code > 0xFF) {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else if (code != 0) {
      out += static_cast<char>(code);
    } else {
      if (result.unencodable++ == 0) result.first_unencodable = i;
      out += '?';
      // The two halves of a surrogate pair are one character.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    }
  }
  return result;
}

std::string Cp936FromWide(std::wstring_view text) { return EncodeCp936(text).bytes; }
