// How the program ends when an exception escapes everything (std::terminate):
// at once, through abort(), which on Windows reports the abnormal end.
//
// This replaces the C++ library's verbose handler, which prints the
// exception's demangled type to standard error: a window program has no
// standard error to print to, and the handler would bring the library's
// name demangler and the C library's printf into the program, about a
// sixth of its size. Linked into the program only (the tests keep the
// verbose handler).
#include <cstdlib>

namespace __gnu_cxx {  // NOLINT(cert-dcl58-cpp, bugprone-reserved-identifier): the library's own hook

void __verbose_terminate_handler();  // NOLINT(bugprone-reserved-identifier)
void __verbose_terminate_handler() { std::abort(); }  // NOLINT(bugprone-reserved-identifier)

}  // namespace __gnu_cxx
