#!/usr/bin/python3
"""fyr-razv built for Windows, run under wine64 beside the Linux build of the same source.

Usage: windows_test.py WINE64 FYR_RAZV_EXE FYR_RAZV

Windows takes file names in UTF-16 and the C library's argv in the ANSI code page, which holds no
Cyrillic on most systems: a name that went through the narrow API came out as question marks or as
mojibake, and a path made from a UTF-8 string was read in the ANSI code page too. Its C library also
writes LF as CR LF to a stream in text mode, which made the text output differ from Linux's. Each case
runs the Windows build in a folder of its own and checks its status, then its standard output, its
standard error and the files it writes byte for byte against the Linux build's run on the same arguments
in a folder of the same content: a file written anew, an existing one replaced, a read-only one kept,
the device NUL written into as Linux writes into /dev/null, and nothing else left in the folder. A
number in a file may differ in its last digits, where the C library's functions (std::hypot) of the two
systems round differently; the text of the results does not. The MinGW run-time DLLs are taken from the
cross compiler's folders where they are not beside the program.
"""

import glob
import os
import stat
import subprocess
import sys
import tempfile

WINE, WINDOWS_RAZV, LINUX_RAZV = sys.argv[1:4]

FOLDER = "развёртки заказ 7"
DXF = "переход 400×300.dxf"
TARGET = FOLDER + "/" + DXF
OLD = b"the earlier content\n"
# A temporary of a writer killed before its rename: a process id no system gives, on Linux above the
# largest pid, on Windows no multiple of 4.
STALE = "." + DXF + ".fyr-2147483643-k3x9a0q7.tmp"
EXISTING = ("writable", "read-only")  # the states in which the target is there before the run
BATCH = "ряды.csv"
ROWS = "S,Dv,H,L1,L2,name\n1,400,300,500,600,переход 400×300\n0.5,200,290,300,400,второй\n"
# A batch whose row would write its CSV over the batch itself.
SELF = "сам.csv"
SELF_ROWS = "1,400,300,500,600,сам\n"

# name, arguments, the target's state before the run (None: none), the status expected, the files of
# the folder then written anew (else the target keeps its earlier content).
CASES = [
    ("Cyrillic folder and file, made", ["--dxf=" + TARGET], None, 0, [DXF]),
    ("existing file replaced", ["--dxf=" + TARGET], "writable", 0, [DXF]),
    ("read-only file kept", ["--dxf=" + TARGET], "read-only", 3, []),
    ("stale temporary removed", ["--dxf=" + TARGET], "stale temporary", 0, [DXF]),
    ("folder missing", ["--dxf=нет такой папки/" + DXF], None, 3, []),
    ("device NUL written into", ["--dxf=NUL"], None, 0, []),
    ("one file named twice", ["--dxf=" + TARGET, "--svg=" + FOLDER + "/./" + DXF], None, 64, []),
    ("batch into a Cyrillic folder", ["--batch", BATCH, "--out-dir", FOLDER, "--dxf=each", "--csv=each"],
     "writable", 0, [DXF, "переход 400×300.csv", "второй.dxf", "второй.csv"]),
    ("batch keeps its own input", ["--batch", SELF, "--out-dir", ".", "--csv=each"], None, 1, []),
    ("text of another transition",
     ["--S", "1.5", "--Dv", "315", "--H", "250", "--L1", "355.5", "--L2", "600"], None, 0, []),
    ("JSON, general construction",
     ["--json", "--pieces", "2", "--offset-x", "40", "--divisions", "24"], None, 0, []),
    ("dimension rejected", ["--Dv", "0"], None, 1, []),
    ("option without its value", ["--dxf"], None, 64, []),
    ("help", ["--help"], None, 0, []),
]


def environment():
    env = dict(os.environ)
    env["WINEDEBUG"] = "-all"  # wine's own notes would mix with fyr-razv's standard error
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml="  # no offer to install Mono or Gecko
    runtime = glob.glob("/usr/lib/gcc/x86_64-w64-mingw32/*-posix") + ["/usr/x86_64-w64-mingw32/lib"]
    env["WINEPATH"] = ";".join(["Z:" + folder for folder in runtime] + [env.get("WINEPATH", "")])
    return env


def prepare(folder, state):
    os.makedirs(os.path.join(folder, FOLDER))
    for name, rows in ((BATCH, ROWS), (SELF, SELF_ROWS)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(rows)
    if state is None:
        return
    if state == "stale temporary":
        with open(os.path.join(folder, FOLDER, STALE), "wb") as f:
            f.write(b"half a pattern")
        return
    target = os.path.join(folder, TARGET)
    with open(target, "wb") as f:
        f.write(OLD)
    if state == "read-only":
        os.chmod(target, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)


def run(command, folder):
    return subprocess.run(command, cwd=folder, capture_output=True, env=environment(), timeout=120)


def contentOf(path):
    with open(path, "rb") as f:
        return f.read()


def number(line):
    try:
        return float(line)
    except ValueError:
        return None


# The same lines, but for numbers within a few units of the last place of a double.
def sameFile(got, expected):
    got, expected = got.split(b"\n"), expected.split(b"\n")
    if len(got) != len(expected):
        return False
    for a, b in zip(got, expected):
        if a != b and (number(a) is None or number(b) is None
                       or abs(number(a) - number(b)) > 1e-13 * max(1.0, abs(number(b)))):
            return False
    return True


def check(name, arguments, state, status, written):
    failures = []
    with tempfile.TemporaryDirectory() as base:
        windows, linux = os.path.join(base, "windows"), os.path.join(base, "linux")
        prepare(windows, state)
        prepare(linux, state)
        got = run([WINE, WINDOWS_RAZV] + arguments, windows)
        expected = run([LINUX_RAZV] + arguments, linux)
        if got.returncode != status:
            failures.append(f"status {got.returncode}, expected {status}; stderr {got.stderr!r}")
        if expected.returncode != status:
            failures.append(f"the Linux build's status {expected.returncode}, expected {status}")
        for stream in ("stdout", "stderr"):
            if getattr(got, stream) != getattr(expected, stream):
                failures.append(f"{stream} differs from Linux's:\n  {getattr(got, stream)!r}\n"
                                f"  {getattr(expected, stream)!r}")
        folder = os.path.join(windows, FOLDER)
        for file in written:
            if not os.path.isfile(os.path.join(folder, file)):
                failures.append(f"{file} not written")
            elif not sameFile(contentOf(os.path.join(folder, file)),
                              contentOf(os.path.join(linux, FOLDER, file))):
                failures.append(f"{file} differs from the Linux build's")
        if contentOf(os.path.join(windows, SELF)) != SELF_ROWS.encode():
            failures.append(f"{SELF} changed")
        if state in EXISTING and DXF not in written and contentOf(os.path.join(windows, TARGET)) != OLD:
            failures.append(f"{TARGET} changed though it was to be kept")
        if sorted(os.listdir(windows)) != sorted([FOLDER, BATCH, SELF]):
            failures.append(f"the run's folder holds {sorted(os.listdir(windows))}")
        left = sorted(os.listdir(folder))
        if left != sorted(set(written) | ({DXF} if state in EXISTING else set())):
            failures.append(f"the folder holds {left}")
        for path in (windows, linux):
            if os.path.exists(os.path.join(path, TARGET)):
                os.chmod(os.path.join(path, TARGET), stat.S_IRUSR | stat.S_IWUSR)
    return [f"{name}: {failure}" for failure in failures]


def main():
    # The first start of wine in a fresh prefix makes it and tells so on stderr.
    with tempfile.TemporaryDirectory() as folder:
        run([WINE, WINDOWS_RAZV, "--version"], folder)
    failures = []
    for case in CASES:
        failures += check(*case)
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
