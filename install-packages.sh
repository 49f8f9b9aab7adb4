#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and testing need, and only those that are missing.
# As root it runs apt-get itself; as anyone else it asks sudo, and only when something is missing.
#   bash install-packages.sh        what the build needs
#   bash install-packages.sh test   what the build and all its tests need, the window tests'
#                                   virtual display and key typing included
#   bash install-packages.sh web    what the web pages' build and browser tests need
#   bash install-packages.sh deb    what building the Debian packages needs besides the build's
#   bash install-packages.sh ci     all of these, and what the full check (.ci/run) needs besides
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config libsdl2-dev libgtest-dev libgmock-dev
                libbenchmark-dev libpng-dev liberfa-dev nlohmann-json3-dev)
# (nlohmann-json3-dev writes the JSON, in the web build too.)
# Emscripten with the acorn module its optimiser loads, the JSON headers, and Chromium to test
# the pages in.
web_packages=(emscripten node-acorn nlohmann-json3-dev chromium)
# The window tests' virtual X display and the key typing into real windows; python3-icalendar,
# calcurse and khal, which read back the calendar files that the tests make; man, which shows
# the tests the manual pages; and strace, which shows them the system calls of a replaced file.
test_packages=(xvfb xdotool python3-icalendar calcurse khal man-db strace)
# dpkg-buildpackage with the rest of the build-essential set, and debhelper, which make the
# Debian packages (debian/).
deb_packages=(build-essential debhelper)
# The clang builds, the sanitizer and fuzzing runtimes, the format check, and for the Debian
# packages their checker and the AppStream and desktop entry validators.
ci_packages=(clang libclang-rt-14-dev clang-format lintian appstream appstream-util
             desktop-file-utils)

case "${1:-build}" in
    build) packages=("${build_packages[@]}") ;;
    test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
    web) packages=("${web_packages[@]}") ;;
    deb) packages=("${build_packages[@]}" "${deb_packages[@]}") ;;
    ci)
        packages=("${build_packages[@]}" "${test_packages[@]}" "${web_packages[@]}"
                  "${deb_packages[@]}" "${ci_packages[@]}")
        ;;
    *)
        echo "usage: bash install-packages.sh [build|test|web|deb|ci]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
# The browser tests' driver comes from the npm registry; a Node.js that brings its own npm
# needs no npm package.
if [ "${1:-build}" = ci ] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi
if [ ${#missing[@]} -eq 0 ]; then
    echo "install-packages: all ${#packages[@]} packages are installed"
    exit 0
fi

# apt-get, with debconf's non-interactive front end, so that no package's question waits for an
# answer.  sudo resets the environment, so the setting goes on its command line.
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get)
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "install-packages: these packages are missing and there is no sudo to install them;" \
            "as root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    apt_get=(sudo DEBIAN_FRONTEND=noninteractive apt-get)
fi
echo "install-packages: installing ${missing[*]}"
"${apt_get[@]}" update
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
