// Resource ids the framework uses; the program's resource script holds the
// texts. Plain #defines, so that the resource compiler reads them too.
#pragma once

// The file-error messages: IDS_FILE_ERROR_BASE + cause (0..14).
#define IDS_FILE_ERROR_BASE 0xF100
// The name shown when a file error carries none.
#define IDS_UNNAMED_FILE 0xF120
// The stop boxes of failures other than file errors.
#define IDS_OUT_OF_MEMORY 0xF121
#define IDS_UNEXPECTED_ERROR 0xF122
// The help engine could not be started.
#define IDS_HELP_FAILED 0xF123
// The application title; a program without it is named after its executable.
#define IDS_APP_TITLE 0xE000

// The help command.
#define ID_HELP 0xE146
