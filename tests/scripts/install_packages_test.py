# SPDX-License-Identifier: MIT
"""install-packages.sh as root and as a user with sudo, on a PATH of stand-ins: every package
reported missing, a sudo that clears the environment as the real one does, and an apt-get that
writes down what it was given.  apt-get must see debconf's non-interactive front end both
ways, and be run as the README's commands expect."""
import os
import pathlib
import subprocess
import sys
import tempfile


def stand_in(folder, name, body):
    path = folder / name
    path.write_text("#!/bin/sh\n" + body)
    path.chmod(0o755)


def apt_get_calls(script, user_id):
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        log = folder / "apt-get.log"
        stand_in(folder, "id", f'[ "$1" = -u ] && echo {user_id} || exec /usr/bin/id "$@"\n')
        stand_in(folder, "dpkg-query", "exit 1\n")
        stand_in(folder, "sudo", 'exec env -i PATH="$PATH" "$@"\n')
        stand_in(folder, "apt-get", f'echo "$DEBIAN_FRONTEND $*" >> {log}\n')
        env = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}")
        env.pop("DEBIAN_FRONTEND", None)
        subprocess.run(["bash", script, "build"], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        return log.read_text().splitlines()


def main():
    script = pathlib.Path(sys.argv[1]) / "install-packages.sh"
    failures = []
    for who, user_id in (("root", 0), ("a user with sudo", 1000)):
        calls = apt_get_calls(script, user_id)
        if len(calls) != 2 or not calls[0].startswith("noninteractive update") or \
                not calls[1].startswith("noninteractive install -y --no-install-recommends "):
            failures.append(f"as {who}, apt-get was run as {calls}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
