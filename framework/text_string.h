// CString: the framework's string, UTF-16 text as the wide Win32 functions
// take it.
//
// A thin value type over std::wstring with the few operations the program's
// handlers use: appending, the last characters, "%d" / "%u" / "%c"
// formatting, and loading a text from the program's string table. Window
// texts, paths and message texts are CStrings. The program's own 8-bit texts
// (code page 936, as the checking engine writes them) convert on
// construction and comparison, losslessly (framework/cp936.h); bytes of a
// document never pass through here: a document's encoding converts them
// (text/document_codec.h).
#pragma once

#include <windows.h>

#include <iosfwd>
#include <string>
#include <string_view>

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : text_(text != nullptr ? text : L"") {}  // NOLINT(google-explicit-constructor)
  CString(std::wstring text) : text_(std::move(text)) {}                  // NOLINT(google-explicit-constructor)
  CString(std::wstring_view text) : text_(text) {}                        // NOLINT(google-explicit-constructor)
  // The program's own 8-bit text (code page 936), decoded.
  CString(const char* cp936);                // NOLINT(google-explicit-constructor)
  CString(const std::string& cp936);         // NOLINT(google-explicit-constructor)
  explicit CString(std::string_view cp936);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  const wchar_t* GetString() const { return text_.c_str(); }
  operator const wchar_t*() const { return text_.c_str(); }  // NOLINT(google-explicit-constructor)
  const std::wstring& str() const { return text_; }
  std::wstring_view view() const { return text_; }

  CString& operator+=(std::wstring_view more) {
    text_ += more;
    return *this;
  }
  CString& operator+=(wchar_t c) {
    text_ += c;
    return *this;
  }
  friend CString operator+(CString left, std::wstring_view right) { return left += right; }
  friend bool operator==(const CString& a, std::wstring_view b) { return a.text_ == b; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.text_ == b; }
  friend bool operator==(const CString& a, const std::wstring& b) { return a.text_ == b; }
  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const CString& a, std::wstring_view b) { return a.text_ != b; }
  // Against the program's own 8-bit text: equal when it decodes to this text.
  friend bool operator==(const CString& a, const char* cp936) { return a == CString(cp936); }
  friend bool operator==(const CString& a, const std::string& cp936) { return a == CString(cp936); }
  // As UTF-8, for test output: defined in the tests' support library
  // (framework/testing/), so that the program links no streams.
  friend std::ostream& operator<<(std::ostream& out, const CString& s);

  // The last `count` characters (all of them when the string is shorter).
  CString Right(int count) const;

  // printf-style formatting of the integers and characters the program
  // formats ("%d", "%u", "%llu", "%c", "%%"); "%s" is not for this.
  void Format(const wchar_t* format, ...);

  // Replaces the text with string `id` of the program's string table; false
  // (and an empty string) when there is none.
  bool LoadString(unsigned id);

 private:
  std::wstring text_;
};

// `text` as UTF-8 (each unpaired surrogate as U+FFFD), for test output and logs.
std::string Utf8ForDisplay(std::wstring_view text);

// UTF-8 `text` (the portable code's own texts) as UTF-16.
std::wstring WideFromUtf8(std::string_view text);
