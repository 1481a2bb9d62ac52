#!/usr/bin/python3
"""The Windows package as a user unpacks it: one folder holding fyr-razv.exe, the DLLs it loads, the
settings file, the Russian readme and the licences; fyr-razv.exe run from it under wine64 with nothing
else on wine's PATH prints what this machine's fyr-razv prints, and the readme reads as UTF-8 Russian.

    windows_zip.py ZIP FYR_RAZV VERSION WINE64
"""

import os
import subprocess
import sys
import tempfile
import zipfile

EXPECTED = {"fyr-razv.exe", "libcsv.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
            "Fyr_ini.txt", "README.txt", "copyright.txt", "LGPL-2.1.txt"}


def main():
    package, razv, version, wine = sys.argv[1:5]
    folder = f"fyr-razv-{version}-win64"
    if os.path.basename(package) != folder + ".zip":
        print(f"package named {os.path.basename(package)}, not {folder}.zip")
        return 1
    failures = []
    with zipfile.ZipFile(package) as archive, tempfile.TemporaryDirectory() as work:
        names = {name for name in archive.namelist() if not name.endswith("/")}
        listed = {name.removeprefix(folder + "/") for name in names}
        if any(not name.startswith(folder + "/") for name in names):
            failures.append(f"files outside the folder {folder}/: {sorted(names)}")
        if listed != EXPECTED:
            failures.append(f"missing {sorted(EXPECTED - listed)}, unexpected {sorted(listed - EXPECTED)}")
        archive.extractall(work)
        unpacked = os.path.join(work, folder)
        readme = open(os.path.join(unpacked, "README.txt"), "rb").read()
        if "Развертка".encode() not in readme or b"\r\n" not in readme:
            failures.append("README.txt is not Russian UTF-8 text with CR LF line ends")
        if open(os.path.join(unpacked, "Fyr_ini.txt"), "rb").read() != b"15359\n":
            failures.append("Fyr_ini.txt is not the shipped settings file")
        args = ["--S", "1", "--Dv", "400", "--H", "350", "--L1", "500", "--L2", "800", "--divisions", "24"]
        environment = {k: v for k, v in os.environ.items() if k != "WINEPATH"}
        ran = subprocess.run([wine, os.path.join(unpacked, "fyr-razv.exe")] + args, cwd=work,
                             capture_output=True, timeout=600, env=environment)
        here = subprocess.run([razv] + args, capture_output=True, timeout=60)
        if ran.returncode != 0 or ran.stdout != here.stdout:
            failures.append(f"fyr-razv.exe from the package: status {ran.returncode}, "
                            f"{'the same' if ran.stdout == here.stdout else 'another'} text; "
                            f"stderr {ran.stderr[-400:]!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
