// The lifecycle and the dispatch of messages; the documents' messages are in
// server_documents.cpp.
#include "lsp/server.h"

#include <cstdio>
#include <new>
#include <utility>

#include "diagnostics/formats/message_language.h"
#include "kestrine_version.h"

namespace lsp {
namespace {

// A null or fractional id is refused: 1.5 gets an InvalidRequest whose own id is null.
bool IsId(const nlohmann::json& id) { return id.is_number_integer() || id.is_string(); }

// The client's locale ("zh", "zh-CN", "zh_TW" ...: Chinese; any other:
// English); `otherwise` when it names none.
diag::Lang LangOfLocale(const nlohmann::json& params, diag::Lang otherwise) {
  const auto it = params.find("locale");
  // A locale of the wrong type counts as none, so it does not make initialize fail.
  if (it == params.end() || !it->is_string()) return otherwise;
  return diag::IsChineseLocale(it->get_ref<const std::string&>()) ? diag::Lang::kChinese : diag::Lang::kEnglish;
}

// UTF-8 when the client offers it, else the protocol's UTF-16.
PositionEncoding EncodingOffered(const nlohmann::json& params) {
  const nlohmann::json* offered = &params;
  for (const char* key : {"capabilities", "general", "positionEncodings"}) {
    const auto it = offered->find(key);
    // find() gives end() on a value that is not an object, so "general": null ends the walk here
    // with UTF-16 instead of throwing.
    if (!offered->is_object() || it == offered->end()) return PositionEncoding::kUtf16;
    offered = &*it;
  }
  if (!offered->is_array()) return PositionEncoding::kUtf16;
  for (const nlohmann::json& name : *offered) {
    // The client's order has no weight: ["utf-16", "utf-8"] still gives UTF-8.
    if (name == "utf-8") return PositionEncoding::kUtf8;
  }
  return PositionEncoding::kUtf16;
}

}  // namespace

void Server::Receive(const std::vector<FramedMessage>& messages) {
  // Two passes over the batch: the first parses and gathers the cancellations, the second handles
  // in order. A request at index 0 can thus be cancelled by a message at index 3.
  std::vector<nlohmann::json> parsed(messages.size());
  // Requests cancelled within the batch: their ids, as JSON text.
  std::set<std::string> cancelled;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (!messages[i].error.empty()) continue;
    // With exceptions off, text that is not JSON gives a discarded value, which the second pass
    // turns into a ParseError.
    parsed[i] = nlohmann::json::parse(messages[i].body, nullptr, false);
    const nlohmann::json& m = parsed[i];
    // value() throws on anything but an object, so is_object() has to be tested first.
    if (!m.is_object() || m.value("method", nlohmann::json()) != "$/cancelRequest") continue;
    const auto params = m.find("params");
    // The dumped text keeps the types apart: the number 7 and the string "7" (with its quotes) are
    // different entries. Handle looks ids up in the same form.
    if (params != m.end() && params->is_object() && params->contains("id")) cancelled.insert((*params)["id"].dump());
  }
  // An `exit` within the batch ends the loop, so the messages after it are not handled.
  for (std::size_t i = 0; i < messages.size() && !exited(); ++i) {
    if (!messages[i].error.empty()) {
      Log(messages[i].error);
    } else if (parsed[i].is_discarded()) {
      // The id cannot be known here, so the answer carries null.
      ReplyError(nullptr, kParseError, "the message is not valid JSON");
    } else {
      // A request is answered after the diagnostics of the changes before it.
      if (parsed[i].is_object() && parsed[i].contains("id") && parsed[i].contains("method")) PublishChanged();
      Handle(parsed[i], cancelled);
    }
  }
  if (!exited()) PublishChanged();
}

void Server::Handle(const nlohmann::json& message, const std::set<std::string>& cancelled) {
  // For a message that is not an object both iterators are end(), and the check below returns
  // before either is used.
  const auto method = message.is_object() ? message.find("method") : message.end();
  const auto id = message.is_object() ? message.find("id") : message.end();
  if (!message.is_object() || (method == message.end() && id == message.end())) {
    return ReplyError(nullptr, kInvalidRequest, "a message must be a request, a notification or a response");
  }
  const bool has_id = id != message.end();
  if (has_id && !IsId(*id)) return ReplyError(nullptr, kInvalidRequest, "an id must be an integer or a string");
  if (method == message.end()) return;  // a response: the server sends no requests
  if (!method->is_string()) {
    // A notification gets no answer even when it is malformed; the answer needs an id to refer to.
    if (has_id) ReplyError(*id, kInvalidRequest, "a method must be a string");
    return;
  }
  // Static, so that `params` below can refer to it. Both arms of the conditional are const
  // lvalues, and a large document's parameters are therefore not copied.
  static const nlohmann::json kNoParams = nlohmann::json::object();
  const auto params_it = message.find("params");
  const nlohmann::json& params = params_it == message.end() ? kNoParams : *params_it;
  const auto& name = method->get_ref<const std::string&>();
  // The handlers read parameters with at() and get(), which throw on a missing field or a wrong
  // type. Catching that here lets Receive go on to the next message.
  try {
    if (!has_id) return HandleNotification(name, params);
    // Tested before the method is looked at: a cancelled `initialize` leaves the server waiting,
    // and a cancelled `shutdown` leaves it running.
    if (cancelled.count(id->dump()) != 0) return ReplyError(*id, kRequestCancelled, "the request was cancelled");
    HandleRequest(*id, name, params);
  } catch (const nlohmann::json::exception& e) {
    const std::string what = name + ": unusable parameters (" + e.what() + ")";
    if (has_id) ReplyError(*id, kInvalidParams, what);
    else Log(what);
  } catch (const std::bad_alloc&) {
    const std::string what = name + ": out of memory";
    if (has_id) ReplyError(*id, kInternalError, what);
    else Log(what);
  }
}

void Server::HandleRequest(const nlohmann::json& id, const std::string& method, const nlohmann::json& params) {
  if (method == "initialize") {
    // Comes before the two state checks below, so a repeated `initialize` gets this answer during
    // shutdown too.
    if (state_ != State::kWaiting) return ReplyError(id, kInvalidRequest, "initialize was already received");
    Reply(id, Initialize(params));
    return;
  }
  if (state_ == State::kWaiting) return ReplyError(id, kServerNotInitialized, "initialize was not received yet");
  if (state_ == State::kShuttingDown) return ReplyError(id, kInvalidRequest, "the server is shutting down");
  if (method == "shutdown") {
    state_ = State::kShuttingDown;
    // Kept apart from state_, because `exit` replaces kShuttingDown with kExited and exit_status()
    // must still tell whether shutdown came first.
    shut_down_ = true;
    Reply(id, nullptr);
  } else if (method == "textDocument/codeAction") {
    Reply(id, CodeAction(params));
  } else {
    ReplyError(id, kMethodNotFound, "unknown method " + method);
  }
}

void Server::HandleNotification(const std::string& method, const nlohmann::json& params) {
  if (method == "exit") {
    state_ = State::kExited;
    return;
  }
  // Drops the documents' messages after `shutdown` as well as before `initialize`; `exit` is taken
  // above in either state.
  if (state_ != State::kRunning) return;
  if (method == "textDocument/didOpen") DidOpen(params);
  else if (method == "textDocument/didChange") DidChange(params);
  else if (method == "textDocument/didSave") DidSave(params);
  else if (method == "textDocument/didClose") DidClose(params);
  // Others ("initialized", "$/cancelRequest", "$/setTrace", settings ...) need nothing.
}

nlohmann::json Server::Initialize(const nlohmann::json& params) {
  // Set once, as a second `initialize` is refused: the positions of all later changes and code
  // actions are read in this encoding.
  encoding_ = EncodingOffered(params);
  lang_ = LangOfLocale(params, user_lang_);
  state_ = State::kRunning;
  constexpr int kIncrementalSync = 2;
  // nlohmann::json makes an object of a brace list whose elements are all pairs beginning with a
  // string, and an array of other lists: {"quickfix"} is an array of one.
  return {
      {"capabilities",
       {{"positionEncoding", encoding_ == PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
        {"textDocumentSync", {{"openClose", true}, {"change", kIncrementalSync}, {"save", {{"includeText", false}}}}},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}}}},
      {"serverInfo", {{"name", "kestrine-lsp"}, {"version", KESTRINE_VERSION}}},
  };
}

void Server::Reply(const nlohmann::json& id, nlohmann::json result) {
  // A null result is written out as "result": null, which is the answer to `shutdown`; a
  // successful response must have the member.
  send_({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void Server::ReplyError(const nlohmann::json& id, int code, const std::string& message) {
  send_({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void Server::Log(const std::string& message) {
  // The protocol does not let the server send this notification before `initialize` has come, so a
  // framing error, say, goes to standard error until then.
  if (state_ == State::kWaiting) {
    std::fprintf(stderr, "kestrine-lsp: %s\n", message.c_str());
    return;
  }
  constexpr int kLogError = 1;
  send_({{"jsonrpc", "2.0"}, {"method", "window/logMessage"}, {"params", {{"type", kLogError}, {"message", message}}}});
}

}  // namespace lsp
