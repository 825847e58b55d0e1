// libFuzzer target: kestrine-lsp's message reader and server on any bytes.
//
// The input is what a client might write to the server: it is framed by
// MessageReader fed in pieces (the first byte picks their size), and every
// message goes to a Server. What must hold for every input:
//   - the reader hands out the same messages whatever the pieces;
//   - the server throws nothing, and everything it sends is JSON that
//     frames and parses back: a response carries an id (or null) and either
//     a result or an error, a notification a method;
//   - after "exit" it handles nothing more.
// A broken invariant aborts, which libFuzzer reports as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/message_reader.h"
#include "lsp/server.h"
#include "lsp/server_loop.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "lsp_fuzz: broken invariant: %s\n", what);
    std::abort();
  }
}

std::vector<lsp::FramedMessage> Frame(std::string_view input, std::size_t piece) {
  lsp::MessageReader reader;
  std::vector<lsp::FramedMessage> out;
  for (std::size_t i = 0; i < input.size(); i += piece) {
    reader.Feed(input.substr(i, piece));
    while (auto message = reader.Next()) out.push_back(std::move(*message));
  }
  return out;
}

void CheckSent(const nlohmann::json& message) {
  const std::string framed = lsp::FrameMessage(message);
  lsp::MessageReader reader;
  reader.Feed(framed);
  const auto back = reader.Next();
  Require(back && back->error.empty(), "a sent message frames back");
  const nlohmann::json parsed = nlohmann::json::parse(back->body, nullptr, false);
  Require(parsed.is_object() && parsed.value("jsonrpc", "") == "2.0", "a sent message is a JSON-RPC object");
  if (parsed.contains("id")) {
    Require(parsed.contains("result") != parsed.contains("error"), "a response has a result or an error");
  } else {
    Require(parsed.contains("method"), "a notification has a method");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 16;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<lsp::FramedMessage> whole = Frame(input, input.size() + 1);
  const std::vector<lsp::FramedMessage> pieces = Frame(input, piece);
  Require(whole.size() == pieces.size(), "the same number of messages whatever the pieces");
  for (std::size_t i = 0; i < whole.size(); ++i) {
    Require(whole[i].body == pieces[i].body && whole[i].error == pieces[i].error, "the same messages");
  }

  bool exited = false;
  lsp::Server server([&](const nlohmann::json& message) {
    Require(!exited, "nothing is sent after exit");
    CheckSent(message);
  });
  // One message at a time, then all of them as one batch in a second server.
  for (const lsp::FramedMessage& message : whole) {
    server.Receive({message});
    exited = server.exited();
  }
  lsp::Server batch([](const nlohmann::json& message) { CheckSent(message); });
  batch.Receive(whole);
  return 0;
}
