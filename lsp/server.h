// The language server: the protocol's lifecycle and the messages it
// answers, over JSON values (the framing and the streams are elsewhere:
// message_reader.h, server_loop.h).
//
// Lifecycle: before `initialize` every request is answered with
// ServerNotInitialized and every notification but `exit` is dropped; a second
// `initialize` is an invalid request; after `shutdown` every request is an
// invalid request; `exit` ends the server, with status 0 after `shutdown`
// and 1 otherwise.
//
// Documents: didOpen, didChange (whole texts and ranges), didSave (with or
// without its text) and didClose keep each open document's current text.
// Every document changed is diagnosed once and its diagnostics published
// before the next request is answered and at the end of each batch of
// messages (a closed document's are cleared).
//
// Language: the messages are in Chinese when initialize's `locale` is
// Chinese, in English when it is another; without a `locale`, in the
// language the server was started with (the user's, message_language.h).
//
// Requests: initialize, shutdown, textDocument/codeAction (the fixes of the
// diagnostics on the lines of its range). Anything else is
// MethodNotFound; unknown notifications are ignored. A message that is not
// JSON gets a ParseError, one that is not a request, notification or
// response an InvalidRequest, a request with unusable parameters
// InvalidParams; a notification with unusable parameters is logged. A
// request cancelled ($/cancelRequest) by a message of the same batch is
// answered with RequestCancelled. Nothing the client sends makes it throw.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/formats/messages.h"
#include "lsp/lsp_positions.h"
#include "lsp/message_reader.h"
#include "lsp/open_documents.h"

namespace lsp {

// JSON-RPC's and the protocol's error codes.
enum ErrorCode : int {
  kParseError = -32700,
  kInvalidRequest = -32600,
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  kInternalError = -32603,
  kServerNotInitialized = -32002,
  kRequestCancelled = -32800,
};

class Server {
 public:
  // `send` writes one message to the client.
  using Send = std::function<void(const nlohmann::json&)>;
  // `user_lang`: the messages' language for a client that names no locale.
  explicit Server(Send send, diag::Lang user_lang = diag::Lang::kEnglish)
      : send_(std::move(send)), user_lang_(user_lang), lang_(user_lang) {}

  // Handles messages that arrived together, in order, then publishes the
  // diagnostics of the documents they changed.
  void Receive(const std::vector<FramedMessage>& messages);

  bool exited() const { return state_ == State::kExited; }
  // The process's exit status once exited(); while running, the status for a
  // client that went away.
  int exit_status() const { return shut_down_ ? 0 : 1; }

  PositionEncoding encoding() const { return encoding_; }
  diag::Lang lang() const { return lang_; }

 private:
  enum class State { kWaiting, kRunning, kShuttingDown, kExited };

  void Handle(const nlohmann::json& message, const std::set<std::string>& cancelled);
  void HandleRequest(const nlohmann::json& id, const std::string& method, const nlohmann::json& params);
  void HandleNotification(const std::string& method, const nlohmann::json& params);
  nlohmann::json Initialize(const nlohmann::json& params);
  nlohmann::json CodeAction(const nlohmann::json& params);
  void DidOpen(const nlohmann::json& params);
  void DidChange(const nlohmann::json& params);
  void DidSave(const nlohmann::json& params);
  void DidClose(const nlohmann::json& params);
  void PublishChanged();

  void Reply(const nlohmann::json& id, nlohmann::json result);
  void ReplyError(const nlohmann::json& id, int code, const std::string& message);
  // A message for the client's log (standard error before initialization).
  void Log(const std::string& message);

  Send send_;
  State state_ = State::kWaiting;
  bool shut_down_ = false;
  PositionEncoding encoding_ = PositionEncoding::kUtf16;
  diag::Lang user_lang_;
  diag::Lang lang_;
  OpenDocuments documents_;
};

}  // namespace lsp
