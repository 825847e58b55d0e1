"""A scripted Language Server Protocol client for kestrine-lsp's tests.

Starts the server as a child process (any command: the native program, or
the Windows one under Wine), writes framed messages to its standard input and
reads framed messages from its standard output, with a deadline on every
wait so that a server that hangs fails the test instead of stalling it.
"""
import json
import os
import select
import subprocess
import time


def frame(body: bytes) -> bytes:
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def encode(message) -> bytes:
    return frame(json.dumps(message, ensure_ascii=False).encode("utf-8"))


class ServerGone(Exception):
    pass


# The variables that name the user's language, which the server speaks to a
# client that names no locale.
LANGUAGE_VARIABLES = ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")


class Client:
    def __init__(self, command, timeout=None, language=None):
        """`language`: the language variables the server is started with (by
        default none: English, whatever the machine's locale)."""
        # Wine started through an emulator takes long to start a program.
        self.timeout = timeout or float(os.environ.get("KESTRINE_LSP_TIMEOUT", "20"))
        env = {k: v for k, v in os.environ.items() if k not in LANGUAGE_VARIABLES}
        env.update(language or {})
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=env)
        self.buffer = b""
        self.next_id = 1
        self.seen = []

    # -- writing --
    def send_bytes(self, data: bytes):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, *messages):
        """Sends messages in one write, so that the server reads them together."""
        self.send_bytes(b"".join(encode(m) for m in messages))

    def request_message(self, method, params=None):
        message = {"jsonrpc": "2.0", "id": self.next_id, "method": method}
        if params is not None:
            message["params"] = params
        self.next_id += 1
        return message

    @staticmethod
    def notification(method, params=None):
        message = {"jsonrpc": "2.0", "method": method}
        if params is not None:
            message["params"] = params
        return message

    def request(self, method, params=None):
        """Sends a request and returns its response (other messages before it are kept)."""
        message = self.request_message(method, params)
        self.send(message)
        return self.wait_for(lambda m: m.get("id") == message["id"] and "method" not in m)

    def notify(self, method, params=None):
        self.send(self.notification(method, params))

    # -- reading --
    def _read_more(self, deadline):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise TimeoutError("no message from the server in time")
        ready, _, _ = select.select([self.process.stdout], [], [], remaining)
        if not ready:
            raise TimeoutError("no message from the server in time")
        chunk = os.read(self.process.stdout.fileno(), 1 << 16)
        if not chunk:
            raise ServerGone("the server closed its output")
        self.buffer += chunk

    def read_message(self, deadline=None):
        deadline = deadline or time.monotonic() + self.timeout
        while b"\r\n\r\n" not in self.buffer:
            self._read_more(deadline)
        header, rest = self.buffer.split(b"\r\n\r\n", 1)
        length = None
        for line in header.split(b"\r\n"):
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"content-length":
                length = int(value.strip())
        assert length is not None, "a message without Content-Length: %r" % header
        while len(rest) < length:
            self._read_more(deadline)
            rest = self.buffer.split(b"\r\n\r\n", 1)[1]
        self.buffer = rest[length:]
        return json.loads(rest[:length].decode("utf-8"))

    def wait_for(self, predicate, deadline=None):
        """The first message that satisfies `predicate`; earlier ones are kept in self.seen."""
        deadline = deadline or time.monotonic() + self.timeout
        while True:
            message = self.read_message(deadline)
            if predicate(message):
                return message
            self.seen.append(message)

    def diagnostics(self, uri):
        """The next publishDiagnostics of `uri`."""
        return self.wait_for(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                             and m["params"]["uri"] == uri)["params"]



    # -- lifecycle --
    def initialize(self, params=None):
        params = {"processId": os.getpid(), "rootUri": None, "capabilities": {}, **(params or {})}
        response = self.request("initialize", params)
        self.notify("initialized", {})
        return response

    def open(self, uri, text, version=1):
        self.notify("textDocument/didOpen",
                    {"textDocument": {"uri": uri, "languageId": "c", "version": version, "text": text}})

    def finish(self):
        """shutdown and exit; returns the exit status."""
        self.request("shutdown")
        self.notify("exit")
        return self.wait_exit()

    def wait_exit(self):
        try:
            return self.process.wait(self.timeout)
        finally:
            self.close()

    def close(self):
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            try:
                stream.close()
            except OSError:
                pass
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
