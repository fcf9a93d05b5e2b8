#!/usr/bin/env bash
# Cross-builds giflib for 64-bit Windows from Debian's source package of the
# version installed here, as libgif-7.dll, and installs it into PREFIX
# (bin/, lib/, include/, and the licence under share/licenses/giflib/).
# giflib ships only a Unix makefile; its library is eight C files.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/sources.sh"

version=$(dpkg-query -W -f='${source:Version}' libgif-dev 2>/dev/null) \
    || { echo "error: libgif-dev is not installed; its version chooses the giflib source" >&2; exit 1; }
cache=$(dirname "$prefix")
src=$(fetch_source giflib "$version" "$cache/src/giflib-$version") || exit 1

rm -rf "$prefix.part"
mkdir -p "$prefix.part"/{bin,lib,include,share/licenses/giflib}
x86_64-w64-mingw32-gcc-posix -std=gnu99 -O2 -Wall -shared \
    -o "$prefix.part/bin/libgif-7.dll" \
    "$src"/{dgif_lib,egif_lib,gifalloc,gif_err,gif_font,gif_hash,openbsd-reallocarray,quantize}.c \
    -Wl,--out-implib,"$prefix.part/lib/libgif.dll.a"
x86_64-w64-mingw32-strip --strip-unneeded "$prefix.part/bin/libgif-7.dll"
cp "$src/gif_lib.h" "$prefix.part/include/"
cp "$src/COPYING" "$prefix.part/share/licenses/giflib/COPYING.txt"
cp "$src/debian/copyright" "$prefix.part/share/licenses/giflib/debian-copyright.txt"
echo "giflib $version (Debian source package giflib), cross-built with $(x86_64-w64-mingw32-gcc-posix --version | head -n1)" \
    > "$prefix.part/share/licenses/giflib/SOURCE.txt"
touch "$prefix.part/.complete"
rm -rf "$prefix"
mv "$prefix.part" "$prefix"
echo "giflib $version for Windows: $prefix"
