# The README's two commands:
#   make run    builds the program and starts it
#   make test   builds everything and runs every test
# and the release: make dist.
# Both first install what is missing (scripts/install-deps.sh).

JOBS ?= $(shell nproc)
# Seconds for each fuzz target (four of them: about 1.5 minutes in all).
FUZZ_SECONDS ?= 22

.PHONY: all deps corpus run test native win32 asan fuzz test-native test-asan test-fuzz test-sarif test-win32 wine-stop bench clean
.PHONY: test-package
.PHONY: run-window screenshot bench-window tidy accuracy programs dist

all: native win32

deps:
	@bash scripts/install-deps.sh

native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native -j $(JOBS)

win32: deps
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

# Only the two Windows programs, kestrine.exe and kestrine-check.exe: what
# running them needs, without the tests and benchmarks.
programs: deps
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS) --target kestrine kestrine-check

# The window on the user's display; without a display, a clear message and the
# command-line checker's report of the sample file instead.
run: programs
	@if [ -n "$${DISPLAY:-}" ]; then \
	  bash scripts/run-window.sh; \
	else \
	  bash scripts/run-window.sh || true; \
	  cmake --preset native >/dev/null && cmake --build --preset native -j $(JOBS) --target kestrine-check >/dev/null; \
	  echo "run: the command-line checker on docs/sample.c instead, its diagnosis and the window's report:"; \
	  ./build/native/cli/kestrine-check docs/sample.c || true; \
	  ./build/native/cli/kestrine-check --report --utf8 docs/sample.c || true; \
	fi

# The release, in dist/: the Windows installer and zip, the Linux package and
# tarball of kestrine-check, and their SHA256SUMS (release/make_dist.sh).
dist: deps
	@JOBS=$(JOBS) bash release/make_dist.sh

# The real C corpus (fetched once into ~/.cache/kestrine/corpus): the
# open-and-save round trip runs over it, `make accuracy` and `make bench`
# measure on it.
corpus:
	@bash scripts/fetch-corpus.sh

test-native: native corpus
	@ctest --preset native -j $(JOBS)

test-asan: asan corpus
	@ctest --preset asan -j $(JOBS)

test-fuzz: fuzz
	@bash scripts/run-fuzz.sh $(FUZZ_SECONDS)

# kestrine-check's SARIF logs through Microsoft's SARIF validator with GitHub's
# rules (installed from npm into build/tools on first use).
test-sarif: native
	@bash scripts/validate-sarif.sh

# Windows tests run in one Wine session (display and wineserver), left running
# for the next run; `make wine-stop` ends it.
test-win32: win32 dist
	@bash scripts/wine-session.sh start
	@ctest --preset win32

wine-stop:
	@bash scripts/wine-session.sh stop

# The Linux package and tarball of kestrine-check: built, their contents
# checked, installed into a scratch root with dpkg, run and removed.
test-package: deps
	@JOBS=$(JOBS) bash release/make_linux_dist.sh
	@bash release/linux_package_test.sh

test: test-native test-asan test-fuzz test-sarif test-package test-win32

bench: native
	@bash scripts/fetch-corpus.sh
	@./build/native/bench/kestrine-bench
	@./build/native/bench/kestrine-lsp-bench
	@python3 bench/memory_bench.py

# How often kestrine-check --diagnostics names the line of the fix, on real C
# code bases (fetched once into ~/.cache/kestrine/corpus), beside gcc and clang.
accuracy: native
	@bash scripts/fetch-corpus.sh
	@./build/native/bench/kestrine-accuracy

# clang-tidy (.clang-tidy) over every source of the native and the Windows build.
tidy: native win32
	@run-clang-tidy -p build/native -quiet -j $(JOBS)
	@bash scripts/tidy-win32.sh

# The real window under Wine: on the user's display; its picture for the
# README; its speed.
run-window: programs
	@bash scripts/run-window.sh

screenshot: win32
	@bash scripts/screenshot.sh

bench-window: win32
	@bash scripts/bench-window.sh

clean:
	rm -rf build dist
