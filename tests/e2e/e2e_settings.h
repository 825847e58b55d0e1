// What the driver is told on its command line: where the program under test
// is and where to leave work files and artifacts.
//
//   --kestrine=PATH    the program under test (a Unix path is taken as Wine's Z: drive)
//   --artifacts=PATH   a folder for work files and the screenshot
//   --refusing-folder=PATH  a folder that refuses new files but whose file
//                      old.c may be written (scripts/e2e-save-places.sh)
//   --full-drive=X:    a drive whose disk is full, holding old.c (ditto)
#pragma once

#include <string>

struct E2eSettings {
  std::wstring kestrine;   // Windows path of kestrine.exe
  std::wstring artifacts;  // Windows path of the artifacts folder
  std::wstring refusing_folder;  // empty when not prepared
  std::wstring full_drive;       // "X:", empty when not prepared
};

// Reads the options out of argv; the rest is left to GoogleTest. Returns an
// error message, empty when all is well.
std::string ParseE2eSettings(int argc, char** argv);
const E2eSettings& Settings();

// The Windows form of a path: a Unix path becomes a path on Wine's Z: drive,
// which maps the Unix root.
std::wstring WindowsPath(const std::string& path);
