#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian source package (tidewell_VERSION.dsc and .tar.xz, with its .changes) of the
# commit checked out, into the folder given.  dpkg-source names the tarball's top folder after
# the folder it packs, so the tree is packed from a copy of the commit, as git keeps it, in a
# folder named as Debian names it (tidewell-VERSION): the files are then the same, bit for bit,
# whatever the clone's own folder is called.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: bash .ci/source_package.sh FOLDER" >&2; exit 2; }
mkdir -p "$1"
destination=$(realpath "$1")
cd "$(dirname "$0")/.."

version=$(dpkg-parsechangelog -S Version)
tree="$destination/tidewell-$version"
[ ! -e "$tree" ] || { echo "source_package: $tree is in the way" >&2; exit 1; }
trap 'rm -rf "$tree"' EXIT
mkdir "$tree"
git archive --format=tar HEAD | tar -x -C "$tree"
(cd "$tree" && dpkg-buildpackage -us -uc -S)
