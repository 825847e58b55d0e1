// The program's own texts that the tests expect, as code page 936 bytes.
#pragma once

#include <string>
#include <string_view>

namespace expected {

extern const char kMainCaption[];
extern const char kOpenButton[];
extern const char kCheckButton[];
extern const char kSaveButton[];
extern const char kNotesButton[];
extern const char kAboutButton[];

// The About message box: this line, CR LF, then one copyright line.
extern const char kAboutMessageStart[];
// The Notes message box: this text, then a contact address.
extern const char kNotesMessageStart[];

// The About dialog.
extern const char kAboutDialogCaption[];
extern const char kAboutDialogVersion[];
extern const char kAboutDialogOk[];

// The file-error messages, by the platform's cause numbers.
enum class FileError { kFileNotFound = 2, kBadPath = 3, kAccessDenied = 5, kSharingViolation = 11, kDiskFull = 13 };
// The message of `cause` for the file `name` (GBK); an empty name stands
// for an unnamed file.
std::string FileErrorText(FileError cause, std::string_view name);

// The question before the source box's edits would be lost.
extern const char kSaveChangesQuestion[];
// The question before saving characters GBK cannot hold: `count` of them,
// the first on line `line`.
std::string UnencodableQuestion(unsigned count, unsigned line);

}  // namespace expected
