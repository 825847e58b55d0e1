// kestrine-lsp's main loop: the protocol over two file descriptors.
//
// Reads the client's bytes from `in_fd` as they come, hands every message
// that has fully arrived by then to the server as one batch (so that a
// $/cancelRequest sent right after its request is seen before the request
// is answered, and a burst of changes is diagnosed once), and writes each
// message the server sends to `out_fd`, framed. Returns the process's exit
// status: the server's after `exit`; when the client goes away (end of
// input, or output that cannot be written) 0 if it had asked for shutdown,
// else 1. `user_lang` is the messages' language for a client that names no
// locale (server.h).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "diagnostics/formats/messages.h"

namespace lsp {

int RunServerLoop(int in_fd, int out_fd, diag::Lang user_lang);

// Asks the C library (glibc) to keep the memory of large freed blocks for
// the next ones instead of returning it to the system: every change of a
// large document needs buffers of its size again, and memory fresh from the
// system costs a page fault per page. Does nothing elsewhere.
void ReuseLargeBlocks();

// One message as the base protocol frames it: header block and JSON body.
// Text that is not valid UTF-8 (never from the client, which sends JSON) is
// written with U+FFFD in its place.
std::string FrameMessage(const nlohmann::json& message);

}  // namespace lsp
