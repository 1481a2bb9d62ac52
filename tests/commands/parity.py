#!/usr/bin/python3
"""Runs fyr-razv of this machine and of other builds over one table of cases and compares what
they print, their exit status and every file they write, byte for byte.

    parity.py REFERENCE NAME=COMMAND...

COMMAND is the other build's program, under its emulator where it needs one, its words joined by "|":
"aarch64=qemu-aarch64|-L|/usr/aarch64-linux-gnu|build-aarch64/cli/fyr-razv". The table
covers the window's construction with the near-boundary cases of its neutral layer, the general
construction up to 96 divisions, --exact, 1, 2 and 4 pieces, allowances and offsets: every path the
extended arithmetic takes. Builds for different targets (x87's extended type and the software one,
Windows, ARM, WebAssembly) must agree on all of it; SOURCE_DATE_EPOCH dates the PDFs alike. Exit status
0 when every build agrees with the reference, 1 otherwise with each difference named, 77 (a skipped
test) when no other build is given, 2 when one given is not there.
"""

import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

FILES = ["--dxf", "p.dxf", "--svg", "p.svg", "--csv", "p.csv", "--pdf", "p.pdf"]

CASES = {
    "window-initial": ["--script"],
    "window-type2": ["--S", "1", "--H", "50", "--script"],
    "window-thin-tall": ["--S", "0.3", "--Dv", "120", "--H", "900", "--L1", "130", "--L2", "700",
                         "--script"],
    "window-thick-log": ["--S", "20", "--Dv", "250", "--H", "400", "--L1", "300", "--L2", "300",
                         "--script"],
    "window-neutral-quadratic": ["--S", "30", "--Dv", "200", "--H", "150", "--L1", "250", "--L2", "260"],
    "window-decimal-texts": ["--S", "0.7", "--Dv", "333.3", "--H", "123.45", "--L1", "345.6",
                             "--L2", "789.01"],
    "window-rejected": ["--S", "0.5", "--Dv", "200", "--H", "290", "--L1", "300", "--L2", "100"],
    # The neutral layer's formula turns on q = Dv / S at 0.8, 4 and 10: each side of every turn.
    "neutral-q-0.8": ["--S", "1", "--Dv", "3.6", "--H", "10", "--L1", "5", "--L2", "6", "--json"],
    "neutral-q-4": ["--S", "1", "--Dv", "10", "--H", "20", "--L1", "15", "--L2", "20", "--json"],
    "neutral-q-3.6": ["--S", "5", "--Dv", "18", "--H", "40", "--L1", "30", "--L2", "40", "--json"],
    "neutral-q-12": ["--S", "1", "--Dv", "12", "--H", "20", "--L1", "15", "--L2", "20", "--json"],
    "neutral-q-22": ["--S", "1", "--Dv", "22", "--H", "30", "--L1", "25", "--L2", "30", "--json"],
    "neutral-q-22.2": ["--S", "1", "--Dv", "22.2", "--H", "30", "--L1", "25", "--L2", "30", "--json"],
    "neutral-q-2.2": ["--S", "1", "--Dv", "2.2", "--H", "10", "--L1", "5", "--L2", "6", "--json"],
    "window-json": ["--json", "--S", "1.5", "--Dv", "410", "--H", "275", "--L1", "500", "--L2", "640"],
    "general-8": ["--divisions", "8"],
    "general-24-corner": ["--divisions", "24", "--seam", "corner"],
    "general-32-offcentre-halves": ["--offset-x", "80", "--offset-y", "-40", "--divisions", "32",
                                    "--seam", "L1", "--pieces", "2", "--S", "1"],
    "general-48-quarters": ["--divisions", "48", "--pieces", "4", "--seam", "corner", "--offset-y", "25"],
    "general-96": ["--divisions", "96", "--S", "2", "--Dv", "350", "--H", "420", "--L1", "500", "--L2", "650"],
    "general-96-exact": ["--divisions", "96", "--exact", "--offset-x", "-60", "--offset-y", "30"],
    "general-64-exact-halves": ["--divisions", "64", "--exact", "--pieces", "2", "--seam", "L1"],
    "general-16-exact-quarters": ["--divisions", "16", "--exact", "--pieces", "4", "--seam", "corner"],
    "allowances": ["--divisions", "32", "--seam-allowance", "8:4", "--round-allowance", "10",
                   "--rect-allowance", "12", "--pieces", "2"],
    "allowances-exact-sheet": ["--divisions", "40", "--exact", "--seam-allowance", "6",
                               "--round-allowance", "5", "--rect-allowance", "7", "--sheet", "1250x2500",
                               "--offset-x", "35"],
    "sheet-fit": ["--divisions", "16", "--sheet", "1000x2000", "--pieces", "4", "--seam", "corner"],
    "json-general": ["--json", "--divisions", "56", "--exact", "--offset-x", "20", "--pieces", "2"],
    "spline-r12": ["--divisions", "24", "--dxf-curve", "spline"],
    "csv-semicolon": ["--divisions", "80", "--csv-separator", ";"],
}

EXTRA = {  # cases whose files are asked for in another form than FILES
    "spline-r12": ["--dxf", "r12.dxf", "--dxf-version", "R12", "--svg", "p.svg"],
    "window-rejected": [],
}


def run(command, args, folder):
    with open(os.path.join(folder, "Fyr_ini.txt"), "w") as f:
        f.write("15359\n")
    environment = dict(os.environ, SOURCE_DATE_EPOCH="1765886400")
    done = subprocess.run(command + args, cwd=folder, capture_output=True, timeout=900, env=environment)
    outputs = {"status": str(done.returncode).encode(), "stdout": done.stdout, "stderr": done.stderr}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            outputs[name] = f.read()
    return outputs


def differences(reference, name, command):
    """Every case run by the reference and by `command`, and what differs."""
    # A first run that is not compared: wine makes its prefix then, and says so on standard error.
    with tempfile.TemporaryDirectory() as first:
        run(command, ["--version"], first)
    found = []
    for case, args in CASES.items():
        args = args + EXTRA.get(case, FILES)
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            one, two = run(reference, args, a), run(command, args, b)
        for output in sorted(set(one) | set(two)):
            if one.get(output) != two.get(output):
                found.append(f"{name}: {case}: {output} differs")
    return found


def main():
    reference = [os.path.abspath(sys.argv[1])]
    others = {}
    for given in sys.argv[2:]:
        name, _, command = given.partition("=")
        words = [word for word in command.split("|") if word]
        if not words:
            continue
        if not os.path.isfile(words[-1]):
            print(f"{name}: {words[-1]} is not built")
            return 2
        others[name] = words[:-1] + [os.path.abspath(words[-1])]
    if not others:
        print("no other build to compare with")
        return 77
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(others)) as pool:
        runs = {name: pool.submit(differences, reference, name, command) for name, command in others.items()}
        for name, found in runs.items():
            failures += found.result()
            print(f"{name}: {len(CASES)} cases, {len(found.result())} differences")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
