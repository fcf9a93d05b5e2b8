#!/usr/bin/env bash
# The desktop files validate, and the Debian package built from this build
# tree holds the program, its desktop entry, icons and metainfo, and its
# unpacked program runs without a display.
set -euo pipefail
source_dir=$1
build_dir=$2
id=cz.hledanimaxima.HledaniMaxima
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/data/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$build_dir/$id.metainfo.xml" || fail "appstreamcli validate"

(cd "$build_dir" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack -G DEB"
deb=$(ls "$work"/deb/*.deb)
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/hledani-maxima \
         "usr/share/applications/$id.desktop" \
         "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$work/root/$f" ] || fail "the package lacks $f"
done
for size in 16 32 48 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "the package lacks the ${size} px icon"
    identify -format '%w %h' "$png" | grep -qx "$size $size" || fail "the ${size} px icon has another size"
done
dpkg-deb -f "$deb" Section | grep -qx education || fail "section is not education"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 fonts-liberation2 qt6-translations-l10n qt6-qpa-plugins; do
    grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"

program="$work/root/usr/bin/hledani-maxima"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$program" --version)
[ "$version" = "hledani-maxima $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 \
    "$program" --export "$work/okno.png" --values 5,3,9 --step 3 || fail "--export from the package"
identify -format '%w %h' "$work/okno.png" | grep -qx "792 566" || fail "the exported picture has another size"
echo "package $(basename "$deb"): $(dpkg-deb -f "$deb" Installed-Size) KiB installed"
