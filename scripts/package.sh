#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and makes the
# Debian package build/package/hledani-maxima_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

need_packages $BUILD_PACKAGES $DESKTOP_PACKAGES
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DHM_BUILD_TESTS=OFF >/dev/null
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB -B "$PWD" >/dev/null)
deb=$(ls build/package/hledani-maxima_*.deb)
echo "Debian package: $PWD/$deb ($(dpkg-deb -f "$deb" Installed-Size) KiB installed)"
echo "Install it with: apt-get install ./$deb"
