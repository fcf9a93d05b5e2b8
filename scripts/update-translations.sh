#!/bin/sh
# Brings the translation files (i18n/maxima_*.ts) up to date with the texts
# in src/: new texts arrive unfinished, texts no longer in the sources go.
# Czech, the sources' own language, keeps only the texts with plural forms.
#
#   scripts/update-translations.sh [--into DIR]
#
# --into DIR updates copies made in DIR and leaves i18n/ alone (the check
# that the files are up to date, tests/i18n/check_translations.py).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
into=$root/i18n
if [ "${1:-}" = "--into" ]; then
    into=$2
    cp "$root"/i18n/maxima_*.ts "$into"/
fi
cd "$root"
# update LANGUAGE FILE [OPTION…]: the .ts file brought up to date (-ts takes
# the rest of the line, so it comes last).
update() {
    local language=$1 file=$2
    shift 2
    "$lupdate" -silent -locations none -no-obsolete -I src -source-language cs_CZ -target-language "$language" "$@" \
        src -ts "$file"
}
update sk_SK "$into/maxima_sk.ts"
update en_US "$into/maxima_en.ts"
update cs_CZ "$into/maxima_cs.ts" -pluralonly
