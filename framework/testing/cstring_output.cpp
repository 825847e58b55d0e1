// CString in test output, as UTF-8 (framework/text_string.h). Only tests
// link it: the program itself writes to no stream.
#include <ostream>

#include "framework/text_string.h"

std::ostream& operator<<(std::ostream& out, const CString& s) { return out << Utf8ForDisplay(s.view()); }
