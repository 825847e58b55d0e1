"""kestrine-lsp's protocol, case by case, through a scripted client.

    protocol_test.py SERVER [ARGS...]          every case
    KESTRINE_LSP_CASES=smoke protocol_test.py wine kestrine-lsp.exe   the lifecycle and one diagnosis

Each case starts its own server, so that one case's failure cannot hide in
another's state.
"""
import json
import os
import sys
import unittest
from pathlib import Path

from lsp_client import Client, encode, frame

REPO = Path(__file__).resolve().parents[2]
SERVER = []
URI = "file:///work/forgotten_brace.c"
FORGOTTEN = (REPO / "docs" / "forgotten_brace.c").read_text()
# The first function of it, its '}' typed back: balanced.
BALANCED = "int f(int x) {\n    if (x) {\n        x++;\n    }\n    return x;\n}\n"
LOST_BRACE = BALANCED.replace("        x++;\n    }\n", "        x++;\n")


def apply_edits(text, edits, utf16=True):
    """The text with TextEdits applied (positions in UTF-16 units or UTF-8 bytes)."""
    lines = text.splitlines(keepends=True) or [""]
    def offset(pos):
        before = "".join(lines[:pos["line"]])
        line = lines[pos["line"]] if pos["line"] < len(lines) else ""
        if utf16:
            units = line.encode("utf-16-le")[:2 * pos["character"]].decode("utf-16-le")
        else:
            units = line.encode("utf-8")[:pos["character"]].decode("utf-8")
        return len(before) + len(units)
    for edit in sorted(edits, key=lambda e: (e["range"]["start"]["line"], e["range"]["start"]["character"]), reverse=True):
        start, end = offset(edit["range"]["start"]), offset(edit["range"]["end"])
        text = text[:start] + edit["newText"] + text[end:]
    return text


class ServerCase(unittest.TestCase):
    def setUp(self):
        self.client = Client(SERVER)

    def tearDown(self):
        self.client.close()

    def opened(self, text, uri=URI, params=None):
        self.client.initialize(params)
        self.client.open(uri, text)
        return self.client.diagnostics(uri)


# The messages of docs/forgotten_brace.c's first problem.
IN_ENGLISH = "missing '}' ('{' at 8:30 is never closed)"
IN_CHINESE = "缺少 '}'（8:30 处的 '{' 始终没有闭合）"


class Smoke(ServerCase):
    """What the Windows program is tried with under Wine too."""

    def test_lifecycle_and_a_forgotten_brace(self):
        c = self.client
        result = c.initialize({"locale": "en"})["result"]
        self.assertEqual(result["capabilities"]["positionEncoding"], "utf-16")
        self.assertEqual(result["serverInfo"]["name"], "kestrine-lsp")
        c.open(URI, FORGOTTEN)
        diagnostics = c.diagnostics(URI)["diagnostics"]
        first = diagnostics[0]
        self.assertEqual(first["range"]["start"], {"line": 10, "character": 4})
        self.assertEqual((first["severity"], first["source"], first["code"]), (1, "kestrine", "never-closed"))
        self.assertEqual(first["message"], IN_ENGLISH)
        self.assertEqual(first["relatedInformation"][0]["location"]["range"]["start"], {"line": 7, "character": 29})
        self.assertEqual(c.finish(), 0)

    # The server's environment, and what a client that names no locale gets.
    # KESTRINE_LOCALE is the locale scripts/wine-env.sh gives Wine (its LC_ALL),
    # for the Windows program.
    LANGUAGES = [
        ("a Chinese locale", {"LC_ALL": "zh_CN.UTF-8", "KESTRINE_LOCALE": "zh_CN.UTF-8"}, IN_CHINESE),
        ("an English locale", {"LC_ALL": "en_US.UTF-8", "KESTRINE_LOCALE": "en_US.UTF-8"}, IN_ENGLISH),
    ]

    def test_without_a_locale_the_user_language(self):
        for name, language, message in self.LANGUAGES:
            with self.subTest(name):
                client = Client(SERVER, language=language)
                try:
                    client.initialize()
                    client.open(URI, FORGOTTEN)
                    self.assertEqual(client.diagnostics(URI)["diagnostics"][0]["message"], message)
                    self.assertEqual(client.finish(), 0)
                finally:
                    client.close()


class Lifecycle(ServerCase):
    def test_utf8_positions_when_the_client_offers_them(self):
        params = {"capabilities": {"general": {"positionEncodings": ["utf-16", "utf-8"]}}}
        result = self.client.initialize(params)["result"]
        self.assertEqual(result["capabilities"]["positionEncoding"], "utf-8")

    def test_requests_before_initialize_are_refused_and_notifications_dropped(self):
        c = self.client
        c.open(URI, LOST_BRACE)
        self.assertEqual(c.request("textDocument/codeAction", {})["error"]["code"], -32002)
        c.initialize()
        # The document opened too early is not known: no diagnostics came for it.
        self.assertEqual(c.request("shutdown")["result"], None)
        self.assertEqual([m for m in c.seen if m.get("method") == "textDocument/publishDiagnostics"], [])

    def test_second_initialize_is_an_invalid_request(self):
        self.client.initialize()
        self.assertEqual(self.client.request("initialize", {"capabilities": {}})["error"]["code"], -32600)

    def test_requests_after_shutdown_are_invalid_and_exit_says_0(self):
        c = self.client
        c.initialize()
        c.request("shutdown")
        self.assertEqual(c.request("textDocument/codeAction", {})["error"]["code"], -32600)
        c.notify("exit")
        self.assertEqual(c.wait_exit(), 0)

    def test_exit_without_shutdown_says_1(self):
        self.client.initialize()
        self.client.notify("exit")
        self.assertEqual(self.client.wait_exit(), 1)

    def test_a_client_that_vanishes_ends_the_server(self):
        self.client.initialize()
        self.client.open(URI, LOST_BRACE)
        self.client.process.stdin.close()
        self.assertEqual(self.client.process.wait(20), 1)


class Documents(ServerCase):
    def test_whole_text_changes_are_diagnosed_with_their_version(self):
        c = self.client
        self.assertEqual(len(self.opened(LOST_BRACE)["diagnostics"]), 1)
        c.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": 2},
                                            "contentChanges": [{"text": BALANCED}]})
        self.assertEqual(c.diagnostics(URI), {"uri": URI, "version": 2, "diagnostics": []})

    def test_range_changes_edit_the_unsaved_text(self):
        c = self.client
        self.assertEqual(self.opened(BALANCED)["diagnostics"], [])
        # Delete line 3 ("    }\n"), then type it back in two strokes.
        strokes = [({"start": {"line": 3, "character": 0}, "end": {"line": 4, "character": 0}}, ""),
                   ({"start": {"line": 3, "character": 0}, "end": {"line": 3, "character": 0}}, "    "),
                   ({"start": {"line": 3, "character": 4}, "end": {"line": 3, "character": 4}}, "}\n")]
        counts = []
        for version, (where, typed) in enumerate(strokes, start=2):
            c.notify("textDocument/didChange", {"textDocument": {"uri": URI, "version": version},
                                                "contentChanges": [{"range": where, "text": typed}]})
            counts.append(len(c.diagnostics(URI)["diagnostics"]))
        self.assertEqual(counts, [1, 1, 0])

    def test_positions_count_utf16_units_or_utf8_bytes(self):
        # "😀" is 2 UTF-16 units and 4 UTF-8 bytes, "é" 1 unit and 2 bytes.
        text = 'char *s = "😀é"; int f(void) { return 0; ]\n'
        before = text[:text.index("]")]
        for offered, column in (([], len(before.encode("utf-16-le")) // 2), (["utf-8"], len(before.encode()))):
            with self.subTest(encodings=offered):
                client = Client(SERVER)
                try:
                    client.initialize({"capabilities": {"general": {"positionEncodings": offered}}})
                    client.open(URI, text)
                    diagnostic = client.diagnostics(URI)["diagnostics"][0]
                    self.assertEqual(diagnostic["range"]["start"], {"line": 0, "character": column})
                    # A change placed after the emoji lands after it.
                    where = {"line": 0, "character": column}
                    client.notify("textDocument/didChange", {
                        "textDocument": {"uri": URI, "version": 2},
                        "contentChanges": [{"range": {"start": where, "end": {"line": 0, "character": column + 1}},
                                            "text": "}"}]})
                    self.assertEqual(client.diagnostics(URI)["diagnostics"], [])
                finally:
                    client.close()

    def test_close_clears_and_save_republishes(self):
        c = self.client
        self.opened(LOST_BRACE)
        c.notify("textDocument/didSave", {"textDocument": {"uri": URI}})
        self.assertEqual(len(c.diagnostics(URI)["diagnostics"]), 1)
        c.notify("textDocument/didClose", {"textDocument": {"uri": URI}})
        self.assertEqual(c.diagnostics(URI)["diagnostics"], [])

    def test_messages_in_chinese_for_a_chinese_locale(self):
        first = self.opened(FORGOTTEN, params={"locale": "zh-CN"})["diagnostics"][0]
        self.assertEqual(first["message"], IN_CHINESE)
        self.assertIn("可信度：高", first["relatedInformation"][0]["message"])

    def test_the_client_locale_over_the_user_language(self):
        for language, locale, message in [({"LANG": "zh_CN.UTF-8"}, "en-US", IN_ENGLISH),
                                          ({"LANG": "zh_CN.UTF-8"}, "fr", IN_ENGLISH),
                                          ({"LC_ALL": "C"}, "zh-Hans", IN_CHINESE)]:
            with self.subTest(locale):
                client = Client(SERVER, language=language)
                try:
                    client.initialize({"locale": locale})
                    client.open(URI, FORGOTTEN)
                    self.assertEqual(client.diagnostics(URI)["diagnostics"][0]["message"], message)
                finally:
                    client.close()

    def test_a_huge_broken_document_gets_at_most_100_diagnostics(self):
        text = "int a;\n}\n" * 150_000  # 1.3 MB, 150 000 unmatched '}'
        self.assertEqual(len(self.opened(text)["diagnostics"]), 100)

    def test_any_characters_in_the_text(self):
        # NUL, controls, a byte order mark, the last code point, invalid C.
        text = "\u0000\x01\ufeff\U0010ffff /* \\ */ ' \" {\n\r\r\n\x7f"
        self.assertEqual(self.opened(text)["uri"], URI)
        # A lone surrogate cannot be text: the message is refused as not JSON.
        body = json.dumps({"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {
            "textDocument": {"uri": URI + "2", "languageId": "c", "version": 1, "text": "\udbff {"}}})
        self.client.send_bytes(frame(body.encode()))
        self.assertEqual(self.client.wait_for(lambda m: "error" in m)["error"]["code"], -32700)
        self.assertEqual(self.client.finish(), 0)


class CodeActions(ServerCase):
    def test_the_quick_fix_restores_the_original(self):
        c = self.client
        diagnostic = self.opened(LOST_BRACE)["diagnostics"][0]
        line = diagnostic["range"]["start"]["line"]
        actions = c.request("textDocument/codeAction", {
            "textDocument": {"uri": URI},
            "range": {"start": {"line": line, "character": 0}, "end": {"line": line, "character": 0}},
            "context": {"diagnostics": [diagnostic]}})["result"]
        self.assertEqual(len(actions), 1)
        action = actions[0]
        self.assertEqual((action["title"], action["kind"], action["isPreferred"]), ("Insert '}' here", "quickfix", True))
        self.assertEqual(apply_edits(LOST_BRACE, action["edit"]["changes"][URI]), BALANCED)

    def test_an_extra_brace_is_removed(self):
        c = self.client
        text = BALANCED + "}\n"
        diagnostic = self.opened(text)["diagnostics"][0]
        actions = c.request("textDocument/codeAction", {
            "textDocument": {"uri": URI}, "range": diagnostic["range"], "context": {"diagnostics": []}})["result"]
        self.assertEqual(actions[0]["title"], "Remove '}'")
        self.assertEqual(apply_edits(text, actions[0]["edit"]["changes"][URI]), BALANCED)

    def test_no_actions_elsewhere_or_for_unknown_documents(self):
        c = self.client
        self.opened(LOST_BRACE)
        zero = {"start": {"line": 0, "character": 0}, "end": {"line": 0, "character": 0}}
        for uri in (URI, "file:///not/open.c"):
            result = c.request("textDocument/codeAction", {"textDocument": {"uri": uri}, "range": zero,
                                                           "context": {"diagnostics": []}})["result"]
            self.assertEqual(result, [])


class Robustness(ServerCase):
    """Each bad input gets its error, and the server goes on answering."""

    CASES = [
        ("not JSON", b"{\"jsonrpc\": \"2.0\", ", -32700),
        ("a lone surrogate", b"{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"x\\ud800\"}", -32700),
        ("invalid UTF-8", b"{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"\xff\"}", -32700),
        ("an array", b"[1, 2]", -32600),
        ("no method or id", b"{\"jsonrpc\":\"2.0\"}", -32600),
        ("an id that is an object", b"{\"jsonrpc\":\"2.0\",\"id\":{},\"method\":\"shutdown\"}", -32600),
        ("a method that is a number", b"{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":5}", -32600),
        ("an unknown method", b"{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"workspace/symbol\",\"params\":{}}", -32601),
        ("unusable parameters", b"{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"textDocument/codeAction\",\"params\":{\"textDocument\":3}}", -32602),
    ]

    def test_bad_messages_get_errors(self):
        c = self.client
        c.initialize()
        for name, body, code in self.CASES:
            with self.subTest(name):
                c.send_bytes(frame(body))
                reply = c.wait_for(lambda m: "error" in m)
                self.assertEqual(reply["error"]["code"], code)
        self.assertEqual(c.finish(), 0)

    def test_notifications_never_get_answers(self):
        c = self.client
        c.initialize()
        c.notify("workspace/didChangeConfiguration", {"settings": {}})
        c.notify("textDocument/didChange", {"textDocument": {"uri": "file:///never/opened.c"}, "contentChanges": []})
        c.notify("textDocument/didOpen", {"textDocument": "nonsense"})
        c.send({"jsonrpc": "2.0", "id": 99, "result": None})  # a response to nothing
        reply = c.request("shutdown")
        self.assertEqual(reply, {"jsonrpc": "2.0", "id": reply["id"], "result": None})
        self.assertEqual([m for m in c.seen if "id" in m], [])

    def test_a_header_without_length_is_dropped_and_logged(self):
        c = self.client
        c.initialize()
        c.send_bytes(b"Content-Type: application/json\r\n\r\n")
        log = c.wait_for(lambda m: m.get("method") == "window/logMessage")
        self.assertIn("Content-Length", log["params"]["message"])
        self.assertEqual(c.finish(), 0)

    def test_a_cancelled_request_is_answered_as_cancelled(self):
        c = self.client
        self.opened(LOST_BRACE)
        request = c.request_message("textDocument/codeAction", {
            "textDocument": {"uri": URI}, "range": {"start": {"line": 0, "character": 0},
                                                     "end": {"line": 9, "character": 0}}, "context": {"diagnostics": []}})
        c.send(request, c.notification("$/cancelRequest", {"id": request["id"]}))
        reply = c.wait_for(lambda m: m.get("id") == request["id"])
        self.assertEqual(reply["error"]["code"], -32800)


if __name__ == "__main__":
    SERVER[:] = sys.argv[1:]
    if os.environ.get("KESTRINE_LSP_CASES") == "smoke":
        suite = unittest.defaultTestLoader.loadTestsFromTestCase(Smoke)
    else:
        suite = unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
