#!/usr/bin/python3
"""Runs two fyr-razv programs over one table of cases and compares what they print, their exit
status and every file they write, byte for byte (a PDF without its creation date).

    compare_builds.py FIRST SECOND

The table covers the window's construction, the general construction up to 96 divisions, --exact,
1, 2 and 4 pieces, allowances and offsets: every path the extended arithmetic takes. Two builds that
compute in different extended types (the processor's and the software one) must agree on all of it.
Exit status 0 when they agree, 1 otherwise with each difference named, 77 (a skipped test) when
the second program is not given or not built.
"""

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


def run(program, args, folder):
    with open(os.path.join(folder, "Fyr_ini.txt"), "w") as f:
        f.write("15359\n")
    done = subprocess.run([program] + args, cwd=folder, capture_output=True, timeout=600)
    outputs = {"status": str(done.returncode).encode(), "stdout": done.stdout, "stderr": done.stderr}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        if name.endswith(".pdf"):
            data = re.sub(rb"/(CreationDate|ModDate) *\([^)]*\)", b"", data)
        outputs[name] = data
    return outputs


def main():
    if len(sys.argv) < 3 or not os.path.isfile(sys.argv[2]):
        print("no second fyr-razv to compare with: build one with -DFYR_SOFT_EXTENDED=ON and give its "
              "path as FYR_SOFT_RAZV")
        return 77
    first, second = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    failures = []
    for case, args in CASES.items():
        args = args + EXTRA.get(case, FILES)
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            one, two = run(first, args, a), run(second, args, b)
        for name in sorted(set(one) | set(two)):
            if one.get(name) != two.get(name):
                failures.append(f"{case}: {name} differs")
    for failure in failures:
        print(failure)
    print(f"{len(CASES)} cases, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
