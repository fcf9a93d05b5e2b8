#!/usr/bin/env bash
# The desktop files validate, and the Debian package built from this build
# tree holds the program, its desktop entry, icons, metainfo and lesson
# file type, and its unpacked program runs without a display.
set -euo pipefail
source_dir=$1
build_dir=$2
id=cz.hledanimaxima.HledaniMaxima
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/data/$id.desktop" || fail "desktop-file-validate"
# A double-click on a lesson file starts the program with the file.
grep -qx 'Exec=hledani-maxima %f' "$source_dir/data/$id.desktop" || fail "the desktop entry's Exec line lacks %f"
grep -qx 'MimeType=application/x-hledani-maxima-lekce;' "$source_dir/data/$id.desktop" \
    || fail "the desktop entry does not list the lesson file type"
appstreamcli validate --no-net "$build_dir/$id.metainfo.xml" || fail "appstreamcli validate"

(cd "$build_dir" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack -G DEB"
deb=$(ls "$work"/deb/*.deb)
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/hledani-maxima \
         "usr/share/applications/$id.desktop" \
         "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/mime/packages/$id.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "usr/share/doc/hledani-maxima/cs/prirucka.md" \
         "usr/share/doc/hledani-maxima/worksheet-01.png"; do
    [ -f "$work/root/$f" ] || fail "the package lacks $f"
done
for size in 16 32 48 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "the package lacks the ${size} px icon"
    identify -format '%w %h' "$png" | grep -qx "$size $size" || fail "the ${size} px icon has another size"
done
# The lesson file type as shared-mime-info builds it: Debian ships no
# schema for its XML, so the packaged file must be well-formed and
# update-mime-database, on a copy of its own, must make the type from it
# without a word (it prints its errors, on standard output, and exits 0).
mime_xml="$work/root/usr/share/mime/packages/$id.xml"
xmllint --noout "$mime_xml" || fail "the MIME type's XML is not well-formed"
mkdir -p "$work/mime/packages"
cp "$mime_xml" "$work/mime/packages/"
mime_errors=$(XDG_DATA_DIRS="$work" PKGSYSTEM_ENABLE_FSYNC=0 update-mime-database "$work/mime" 2>&1) \
    || fail "update-mime-database: $mime_errors"
[ -z "$mime_errors" ] || fail "update-mime-database: $mime_errors"
type=application/x-hledani-maxima-lekce
[ -f "$work/mime/$type.xml" ] || fail "update-mime-database made no $type"
grep -qx "50:$type:\*.lekce" "$work/mime/globs2" || fail "no *.lekce glob for $type"
grep -qx "$type application/json" "$work/mime/subclasses" || fail "$type is not a kind of application/json"
grep -qx "$type:$id" "$work/mime/icons" || fail "$type has not the program's icon"
grep -q '<comment xml:lang="cs">Lekce programu Algoritmus hledání maxima</comment>' "$work/mime/$type.xml" \
    || fail "$type has no Czech name"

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
