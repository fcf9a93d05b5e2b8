# shellcheck shell=bash
# Helpers for scripts/package-windows.sh: fetch a Debian source package of
# exactly the version installed here (so the Windows build matches the Linux
# one), adding a deb-src entry for the archive the machine already uses when
# there is none.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

has_source() { # PACKAGE VERSION
    apt-cache showsrc "$1" 2>/dev/null | grep -qx "Version: $2"
}

add_deb_src() {
    local list=/etc/apt/sources.list.d/hledani-maxima-deb-src
    local f found=""
    # deb822 files (Debian 12's debian.sources): the same entries as deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        [ "$f" = "$list.sources" ] && continue
        grep -qx "Types: deb" "$f" || continue
        found=1
        sed 's/^Types: deb$/Types: deb-src/' "$f"
        echo
    done > /tmp/hm-deb-src.$$
    if [ -n "$found" ]; then
        as_root install -m 644 /tmp/hm-deb-src.$$ "$list.sources"
    elif [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /tmp/hm-deb-src.$$
        as_root install -m 644 /tmp/hm-deb-src.$$ "$list.list"
    else
        rm -f /tmp/hm-deb-src.$$
        echo "error: no Debian archive found in /etc/apt/sources.list or /etc/apt/sources.list.d/*.sources" >&2
        return 1
    fi
    rm -f /tmp/hm-deb-src.$$
    echo "Added deb-src entries for the configured Debian archive: $(ls $list.*)"
    as_root apt-get update -qq
}

# fetch_source PACKAGE VERSION FOLDER: unpacks the patched source into
# FOLDER/<package>-<upstream version>/ and prints that path. Called inside
# $( ), where set -e does not hold, so every step says itself when it fails.
fetch_source() {
    local package=$1 version=$2 folder=$3
    if ! has_source "$package" "$version"; then
        # No source index at all: apt has no deb-src line yet.
        if ! apt-cache showsrc "$package" 2>/dev/null | grep -q '^Version: '; then
            add_deb_src >&2 || return 1
        fi
        if ! has_source "$package" "$version"; then
            echo "error: the archive has no source package $package $version (the version installed here)." >&2
            echo "       apt-cache showsrc $package lists: $(apt-cache showsrc "$package" 2>/dev/null | sed -n 's/^Version: //p' | tr '\n' ' ')" >&2
            return 1
        fi
    fi
    mkdir -p "$folder" || return 1
    (
        cd "$folder" || exit 1
        dsc=$(find . -maxdepth 1 -name '*.dsc' | head -n1)
        if [ -z "$dsc" ]; then
            # As root, apt warns that _apt cannot write here; the download
            # works all the same.
            apt-get source --download-only -qq "$package=$version" >&2 \
                || { echo "error: apt-get source $package=$version failed" >&2; exit 1; }
            dsc=$(find . -maxdepth 1 -name '*.dsc' | head -n1)
        fi
        tree=$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)
        if [ -z "$tree" ]; then
            dpkg-source --no-check -x "$dsc" >&2 \
                || { echo "error: unpacking $folder/$dsc failed; remove $folder and try again" >&2; exit 1; }
            tree=$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)
        fi
        [ -n "$tree" ] || { echo "error: no source tree in $folder" >&2; exit 1; }
        cd "$tree" && pwd
    )
}
