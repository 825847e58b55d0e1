// CString: the framework's 8-bit string, code page 936 bytes.
//
// A thin value type over std::string with the few operations the program's
// handlers use: appending, the last bytes, "%d" / "%c" formatting, and
// loading a text from the program's string table. Conversion to the wide
// text of Win32 happens at the window and file edges (framework/cp936.h).
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <string_view>

class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text != nullptr ? text : "") {}  // NOLINT(google-explicit-constructor)
  CString(std::string text) : text_(std::move(text)) {}              // NOLINT(google-explicit-constructor)
  CString(std::string_view text) : text_(text) {}                    // NOLINT(google-explicit-constructor)

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  const char* GetString() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }  // NOLINT(google-explicit-constructor)
  const std::string& str() const { return text_; }
  std::string_view view() const { return text_; }

  CString& operator+=(std::string_view more) {
    text_ += more;
    return *this;
  }
  CString& operator+=(char c) {
    text_ += c;
    return *this;
  }
  friend CString operator+(CString left, std::string_view right) { return left += right; }
  friend bool operator==(const CString& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const CString& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const CString& a, const std::string& b) { return a.text_ == b; }
  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const CString& a, std::string_view b) { return a.text_ != b; }
  friend std::ostream& operator<<(std::ostream& out, const CString& s) { return out << s.text_; }

  // The last `count` bytes (all of them when the string is shorter).
  CString Right(int count) const;

  // printf-style formatting, as the program uses it: "%d" with an int gives
  // decimal digits, "%c" with a byte gives that byte.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Replaces the text with string `id` of the program's string table; false
  // (and an empty string) when there is none.
  bool LoadString(unsigned id);

 private:
  std::string text_;
};
