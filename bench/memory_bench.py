#!/usr/bin/env python3
"""kestrine-check's peak memory per input byte, and the SARIF writer's growth.

    bench/memory_bench.py [KESTRINE_CHECK]   (default build/native/cli/kestrine-check)

The input is the worst case of every mode: 10^7 '(' (each one a note in the
report, a problem for the diagnostics). Each mode runs as its own process;
its output goes through a pipe and is counted, never kept, and the peak
resident memory is the kernel's (ru_maxrss of the child). Targets:

  report        peak <= 1.25 x (input + report + the engine's stack cells),
                where every open bracket holds one heap cell (32 bytes with
                glibc's allocator): the report is built whole, the rest is
                bounded by the input;
  --diagnostics peak <= 200 bytes per input byte, and with every problem
                written (--max-errors=0) below the size of the output:
                output is streamed, never kept (the problems shown are);
  SARIF         the same with every result written;
                300 000 '(' take at most 4 times as long as 100 000 (linear:
                3; a column recounted from its line's start: 9).

The work for problems that are not shown, with --max-errors=1: 7 MB of
"f(1;" lines (a million problems) beside 7 MB of "f(1);" lines; the 10^7 '('
and 5 MB of '[' then 5 MB of ')' (every ')' the wrong closer) beside 10 MB
of "f(1);" lines: time at most 3 x the clean file's (the best of 5 runs of
each), peak at most twice the input plus 16 MB.
"""
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/native/cli/kestrine-check")
HUGE = 10_000_000
STACK_CELL = 32
MB = 1 << 20


def run(args, path):
    """Runs kestrine-check; returns (peak bytes, output bytes, seconds, status).

    GNU time starts it and reports its peak: a child forked from this script
    would count the script's own pages until it execs.
    """
    with tempfile.NamedTemporaryFile(prefix="kestrine-peak.") as peak:
        start = time.monotonic()
        # In English whatever the machine's locale: the output's size is measured.
        proc = subprocess.Popen(["/usr/bin/time", "-q", "-f", "%M %x", "-o", peak.name, CHECK, *args, path],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=dict(os.environ, LC_ALL="C"))
        out = 0
        while True:
            chunk = proc.stdout.read(1 << 20)
            if not chunk:
                break
            out += len(chunk)
        proc.wait()
        seconds = time.monotonic() - start
        kilobytes, status = peak.read().decode().split()[-2:]
    return int(kilobytes) * 1024, out, seconds, int(status)


def write_parens(folder, count):
    path = os.path.join(folder, "parens_%d.c" % count)
    with open(path, "wb") as f:
        f.write(b"(" * count)
    return path


def write_lines(folder, name, line, size):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(line * (size // len(line)))
    return path


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="kestrine-membench.") as folder:
        huge = write_parens(folder, HUGE)
        print("kestrine-check on %d '(' (%.1f MB); peak resident memory per input byte:" % (HUGE, HUGE / MB))
        print("  %-40s %10s %12s %10s %8s" % ("mode", "peak MB", "output MB", "B/byte", "seconds"))
        peaks = {}
        for label, args in [
            ("report (code page 936)", ["--report"]),
            ("report --utf8", ["--utf8"]),
            ("with source snippets (first 100)", []),
            ("--diagnostics (first 100)", ["--diagnostics", "--no-source"]),
            ("--diagnostics --max-errors=0", ["--diagnostics", "--no-source", "--max-errors=0"]),
            ("--format=sarif (first 100)", ["--format=sarif"]),
            ("--format=sarif --max-errors=0", ["--format=sarif", "--max-errors=0"]),
        ]:
            peak, out, seconds, status = run(args, huge)
            peaks[label] = (peak, out)
            print("  %-40s %10.1f %12.1f %10.1f %8.1f" % (label, peak / MB, out / MB, peak / HUGE, seconds))
            if status != 1:
                failures.append("%s: status %d, not 1" % (label, status))

        report_peak, report_out = peaks["report (code page 936)"]
        bound = 1.25 * (HUGE + report_out + STACK_CELL * HUGE)
        print("  report: peak %.1f MB, target <= %.1f MB (1.25 x (input + report + stack cells))"
              % (report_peak / MB, bound / MB))
        if report_peak > bound:
            failures.append("report: peak %.1f MB over %.1f MB" % (report_peak / MB, bound / MB))
        for every in ["--diagnostics --max-errors=0", "--format=sarif --max-errors=0"]:
            peak, out = peaks[every]
            if peak > 200 * HUGE or peak >= out:
                failures.append("%s: peak %.1f MB (output %.1f MB): output is kept" % (every, peak / MB, out / MB))

        print("SARIF with every result written, time by size (CPU-bound; the machine may be shared):")
        times = {}
        for count in (100_000, 300_000):
            path = write_parens(folder, count)
            best = min(run(["--format=sarif", "--max-errors=0"], path)[2] for _ in range(3))
            times[count] = best
            print("  %7d '(': %.2f s" % (count, best))
        ratio = times[300_000] / times[100_000]
        print("  300 000 / 100 000: %.2f x (target <= 4; linear 3)" % ratio)
        if ratio > 4:
            failures.append("SARIF grows %.2f x from 100 000 to 300 000" % ratio)

        print("Problems not shown (--diagnostics --max-errors=1), beside a clean file of the same size:")
        print("  %-28s %8s %10s %10s %10s %10s" % ("input", "MB", "seconds", "x clean", "peak MB", "target MB"))
        wrong = os.path.join(folder, "wrong_closers.c")
        with open(wrong, "wb") as f:
            f.write(b"[" * (HUGE // 2) + b")" * (HUGE // 2))
        for label, size, bad in [("7 MB of 'f(1;' lines", 7_000_000, None), ("10^7 '('", HUGE, huge),
                                 ("5 MB '[' then 5 MB ')'", HUGE, wrong)]:
            clean = write_lines(folder, "clean.c", b"f(1);\n", size)
            if bad is None:
                bad = write_lines(folder, "problems.c", b"f(1;\n", size)
            args = ["--diagnostics", "--max-errors=1"]
            clean_s = min(run(args, clean)[2] for _ in range(5))
            bad_runs = [run(args, bad) for _ in range(5)]
            bad_s = min(r[2] for r in bad_runs)
            peak = max(r[0] for r in bad_runs)
            target = 2 * os.path.getsize(bad) + 16 * MB
            ratio = bad_s / max(clean_s, 1e-3)
            met = ratio <= 3 and peak <= target
            print("  %-28s %8.1f %10.2f %10.1f %10.1f %10.1f   %s" % (
                label, os.path.getsize(bad) / MB, bad_s, ratio, peak / MB, target / MB, "met" if met else "NOT MET"))
            if not met:
                failures.append("%s: %.1f x the clean file's time, peak %.1f MB (targets 3 x, %.1f MB)"
                                % (label, ratio, peak / MB, target / MB))

    for failure in failures:
        print("memory_bench: FAILED: " + failure, file=sys.stderr)
    if not failures:
        print("memory_bench: every target met")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
