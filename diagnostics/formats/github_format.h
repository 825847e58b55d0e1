// Diagnostics as GitHub Actions workflow commands, which a workflow run
// shows as annotations on the files:
//   ::error file=FILE,line=L,col=C,endColumn=C+1,title=kestrine-check::MESSAGE
//   ::notice file=FILE,line=L,col=C,endColumn=C+1,title=kestrine-check note::NOTE
// The error is at the diagnostic's PrimaryLocation. Values are escaped as
// the runner wants them ('%', CR and LF in messages; also ':' and ',' in
// properties), so no file name or message can end a command early.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "diagnostics/diagnostic.h"
#include "diagnostics/formats/messages.h"
#include "diagnostics/scan/text_places.h"

namespace diag {

void WriteGithubAnnotations(std::ostream& out, std::string_view file, const Diagnostic& d, Lang lang,
                            TextPlaces& places);

// A workflow command about a whole file ("error", "warning", "notice"):
//   ::error file=FILE,title=kestrine-check::MESSAGE
std::string GithubFileCommand(const char* command, std::string_view file, std::string_view text);

// A workflow command's message, escaped.
std::string GithubMessage(std::string_view text);
// A workflow command's property value, escaped.
std::string GithubProperty(std::string_view text);

}  // namespace diag
