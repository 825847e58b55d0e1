// The patterns of --exclude: shell globs over names and paths.
//
// '*' matches any run of characters but '/', "**" any run at all, '?' one
// character but '/', "[abc]", "[a-z]" and "[!a-z]" one character of (or not
// of) a set; a '\' makes the next character plain. A pattern without '/'
// is matched against a file's or folder's own name; one with '/' against
// its path and against every tail of the path that starts after a '/', so
// "t4051/*.c" leaves out "git/t/t4051/a.c". A leading "./" of the path is
// not part of it. On Windows '\' in a path reads as '/'.
// Cost: at most (pattern length + 1) x (path length + 1) steps, no recursion.
#pragma once

#include <string_view>

// Whether `pattern` matches all of `text`.
bool GlobMatches(std::string_view pattern, std::string_view text);

// Whether `pattern` (an --exclude pattern) leaves out the file or folder at
// `path`, as described above.
bool ExcludedBy(std::string_view pattern, std::string_view path);
