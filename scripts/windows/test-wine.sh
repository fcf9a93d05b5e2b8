#!/usr/bin/env bash
# Tries the Windows packages under Wine on Xvfb, in a fresh Wine prefix:
#   the portable zip's program: --version, an error line, --export of a PDF
#   (15 pages on 5, 3, 9) and of a PNG (the Linux build's size); its window
#   (title, 792 x 566 client area) and a computation stepped with PageDown
#   lighting blocks 1, 2, 3 of the chart;
#   the MSI: a silent install into Program Files with the Start-menu shortcut
#   and the "Apps and features" entry, the installed program's --version, an
#   upgrade by a later version (and no downgrade), and a silent removal of
#   everything.
# Usage: test-wine.sh BUILD_FOLDER NAME LINUX_PROGRAM  (as package-windows.sh calls it)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -eq 3 ] || { echo "usage: $0 BUILD_FOLDER NAME LINUX_PROGRAM" >&2; exit 2; }
out=$(cd "$1" && pwd)
name=$2
linux_program=$(realpath "$3")
version=${name#hledani-maxima-}
version=${version%-win64}
zip=$out/$name.zip
msi=$out/$name.msi
for f in "$zip" "$msi" "$linux_program"; do
    [ -f "$f" ] || { echo "error: $f is missing; run scripts/package-windows.sh first" >&2; exit 1; }
done

work=$(mktemp -d /tmp/hm-wine-test.XXXXXX)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko to download and install into the fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM

xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work/prefix"
}
trap cleanup EXIT

failures=0
pass() { echo "  ok    $*"; }
fail() { echo "  FAIL  $*"; failures=$((failures + 1)); }

# Xvfb picks a free display itself and says which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "error: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

echo "Wine $(wine --version) in a fresh prefix $WINEPREFIX, display $DISPLAY"
wine wineboot -i >"$work/wineboot.log" 2>&1 || true
wineserver -w
# Every Windows has Tahoma in its fonts folder; Wine ships one (fonts-wine)
# but, as Debian installs it, outside the prefix's fonts folder.
if ls /usr/share/wine/fonts/tahoma*.ttf >/dev/null 2>&1; then
    cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
else
    echo "warning: no /usr/share/wine/fonts/tahoma.ttf (package fonts-wine): the program will fall back to another font" >&2
fi

echo "Portable zip"
(cd "$work" && cmake -E tar xf "$zip")
program=$work/$name/hledani-maxima.exe
[ -f "$program" ] && pass "unpacked" || { fail "no $name/hledani-maxima.exe in the zip"; exit 1; }
cd "$work"

said=$(wine "$program" --version 2>/dev/null | tr -d '\r' || true)
[ "$said" = "hledani-maxima $version" ] && pass "--version: $said" || fail "--version said '$said'"

set +e
wine "$program" --values 1 >"$work/out.txt" 2>"$work/err.txt"
code=$?
set -e
if [ "$code" -eq 2 ] && grep -q '^hledani-maxima: --values' "$work/err.txt" && [ ! -s "$work/out.txt" ]; then
    pass "--values 1: exit code 2, one line on standard error"
else
    fail "--values 1: exit code $code, stderr '$(tr -d '\r' < "$work/err.txt")'"
fi

wine "$program" --export windows.pdf --values 5,3,9 >/dev/null 2>&1 || true
pages=$(grep -a -c '/Type /Page$' windows.pdf 2>/dev/null || true)
[ "$pages" = 15 ] && pass "--export windows.pdf --values 5,3,9: $pages pages" || fail "the PDF has '${pages}' pages, not 15"
# Drawn without a window, the text must still find Windows' Tahoma (Wine's
# is called WineTahoma inside).
grep -a -q '/BaseFont /[A-Za-z+]*Tahoma' windows.pdf && pass "the PDF's text is in Tahoma" \
    || fail "the PDF embeds no Tahoma: $(grep -a -o '/BaseFont /[^ /]*' windows.pdf | sort -u | tr '\n' ' ')"

wine "$program" --export windows.png --values 5,3,9 >/dev/null 2>&1 || true
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$linux_program" --export linux.png --values 5,3,9 >/dev/null 2>&1 || true
win_size=$(identify -format '%wx%h' windows.png 2>/dev/null || echo none)
linux_size=$(identify -format '%wx%h' linux.png 2>/dev/null || echo none)
[ "$win_size" = "$linux_size" ] && [ "$win_size" != none ] \
    && pass "--export windows.png: $win_size, as the Linux build's" \
    || fail "windows.png is $win_size, the Linux build's is $linux_size"

# The window. Wine without a window manager gives each window an X window
# of exactly its client area.
wine "$program" --values 5,3,9 >"$work/window.log" 2>&1 &
window=""
for _ in $(seq 60); do
    window=$(xdotool search --name '^Algoritmus hledání maxima$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.5
done
if [ -z "$window" ]; then
    fail "no window titled 'Algoritmus hledání maxima' within 30 s"
else
    pass "window titled '$(xdotool getwindowname "$window")'"
    sleep 1
    size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    [ "$size" = 792x566 ] && pass "client area $size" || fail "client area $size, not 792x566"

    # Where each flowchart block is probed for its yellow fill (the image
    # starts at 8, 8 in the window), as the program's window tests do.
    probes=(68,55 68,152 68,236 68,308 188,56 188,152 188,234 188,320 188,404 188,488 188,559)
    lit_blocks() {
        local shot=$work/shot.png lit="" k x y
        import -window "$window" "$shot" 2>/dev/null || { echo "?"; return; }
        for k in "${!probes[@]}"; do
            x=${probes[$k]%,*}
            y=${probes[$k]#*,}
            if convert "$shot" -crop "1x1+$x+$y" +repage -depth 8 txt:- | grep -q '#FFFF00'; then
                lit="$lit $((k + 1))"
            fi
        done
        echo "${lit# }"
    }
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # 3 starts the animated computation, P pauses its timer so that only
    # PageDown steps it.
    xdotool key --window "$window" 3
    sleep 0.5
    xdotool key --window "$window" p
    for step in 1 2 3; do
        xdotool key --window "$window" Next
        lit=""
        for _ in $(seq 20); do
            lit=$(lit_blocks)
            [ "$lit" = "$step" ] && break
            sleep 0.25
        done
        [ "$lit" = "$step" ] && pass "PageDown to step $step lights block $step" \
            || fail "PageDown to step $step lights blocks '$lit'"
    done
    cp "$work/shot.png" "$out/wine-window.png" 2>/dev/null || true
    wine taskkill /im hledani-maxima.exe >/dev/null 2>&1 || true
fi
wineserver -w || true

echo "MSI"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
installed_dir="$WINEPREFIX/drive_c/Program Files/Hledani maxima"
# Windows puts a per-machine package's shortcut into the Start menu of all
# users (ProgramData); Wine 8's msi into the installing user's.
shortcut_name="Start Menu/Programs/Algoritmus hledání maxima.lnk"
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/$shortcut_name"
           "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/$shortcut_name")
shortcut_found() {
    local s
    for s in "${shortcuts[@]}"; do
        if [ -f "$s" ]; then echo "$s"; return 0; fi
    done
    return 1
}
entries() { # the "Apps and features" entries of the program: "DisplayVersion" per line
    wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY/ {key = $0; name = ""; ver = ""}
        /DisplayName/ && /Algoritmus hled/ {name = 1}
        /DisplayVersion/ {ver = $NF}
        name && ver {print ver; name = ""; ver = ""}'
}
msi_win=$(winepath -w "$msi")
if wine msiexec /i "$msi_win" /qn >/dev/null 2>&1; then pass "msiexec /i $name.msi /qn"; else fail "msiexec /i exited with $?"; fi
wineserver -w || true
[ -f "$installed_dir/hledani-maxima.exe" ] && pass "installed into C:\\Program Files\\Hledani maxima" \
    || fail "no hledani-maxima.exe in C:\\Program Files\\Hledani maxima"
[ -f "$installed_dir/plugins/platforms/qwindows.dll" ] && [ -f "$installed_dir/licenses/README.txt" ] \
    && pass "with the plugins and the licences" || fail "plugins or licences missing in Program Files"
if shortcut=$(shortcut_found); then
    if strings -e l "$shortcut" | grep -q 'hledani-maxima\.exe' && strings -e l "$shortcut" | grep -q 'Hledani maxima'; then
        pass "Start-menu shortcut 'Algoritmus hledání maxima' to the program (${shortcut#"$WINEPREFIX/drive_c/"})"
    else
        fail "the shortcut $shortcut does not lead to the installed program"
    fi
else
    fail "no Start-menu shortcut 'Algoritmus hledání maxima'"
fi
[ "$(entries)" = "$version" ] && pass "one 'Apps and features' entry, version $version" \
    || fail "'Apps and features' entries: '$(entries | tr '\n' ' ')'"
said=$(wine "C:\\Program Files\\Hledani maxima\\hledani-maxima.exe" --version 2>/dev/null | tr -d '\r' || true)
[ "$said" = "hledani-maxima $version" ] && pass "installed program --version: $said" || fail "installed program said '$said'"

# Lesson files open with the installed program, and a lesson makes its handout.
opens=$(wine reg query 'HKCR\HledaniMaxima.Lekce\shell\open\command' /ve 2>/dev/null | tr -d '\r' | grep REG_SZ || true)
kind=$(wine reg query 'HKCR\.lekce' /ve 2>/dev/null | tr -d '\r' | grep REG_SZ || true)
case "$kind|$opens" in
*HledaniMaxima.Lekce*'|'*'Hledani maxima\hledani-maxima.exe" "%1"'*) pass ".lekce files open with the installed program" ;;
*) fail ".lekce registration: '$kind' '$opens'" ;;
esac
printf '{"format": 1, "task": "min", "values": [5, 9, 3]}\n' >"$work/hodina.lekce"
wine "C:\\Program Files\\Hledani maxima\\hledani-maxima.exe" "$(winepath -w "$work/hodina.lekce")" \
    --export "$(winepath -w "$work/hodina.png")" >/dev/null 2>&1 || true
[ -s "$work/hodina.png" ] && pass "a lesson's handout from the installed program" || fail "no handout of a lesson"

# A later version with the same upgrade code replaces this one.
later=${version%.*}.$(( ${version##*.} + 1 ))
(cd "$out" && wixl -a x64 -D SourceDir="$name" -D Version="$later" -D Icon=hledani-maxima.ico -D Win64=yes \
    -o "$work/later.msi" "$root/packaging/windows/hledani-maxima.wxs" files.wxs) >/dev/null 2>&1 \
    || fail "wixl could not make the $later package for the upgrade check"
if [ -f "$work/later.msi" ]; then
    wine msiexec /i "$(winepath -w "$work/later.msi")" /qn >/dev/null 2>&1 || true
    wineserver -w || true
    [ "$(entries)" = "$later" ] && [ -f "$installed_dir/hledani-maxima.exe" ] \
        && pass "version $later installed over it replaces it (one entry, $later)" \
        || fail "after installing $later the entries are '$(entries | tr '\n' ' ')'"
    # Over the later version, this one must refuse and leave it as it is.
    if wine msiexec /i "$msi_win" /qn >/dev/null 2>&1; then downgrade=0; else downgrade=1; fi
    wineserver -w || true
    [ "$downgrade" = 1 ] && [ "$(entries)" = "$later" ] && [ -f "$installed_dir/hledani-maxima.exe" ] \
        && pass "version $version refuses to install over $later" \
        || fail "installing $version over $later: exit ok=$((1 - downgrade)), entries '$(entries | tr '\n' ' ')'"
    wine msiexec /x "$(winepath -w "$work/later.msi")" /qn >/dev/null 2>&1 || true
    wineserver -w || true
    wine msiexec /i "$msi_win" /qn >/dev/null 2>&1 || true
    wineserver -w || true
fi

if wine msiexec /x "$msi_win" /qn >/dev/null 2>&1; then pass "msiexec /x $name.msi /qn"; else fail "msiexec /x exited with $?"; fi
wineserver -w || true
[ ! -e "$installed_dir" ] && pass "C:\\Program Files\\Hledani maxima removed" \
    || fail "left in Program Files: $(cd "$installed_dir" && find . -type f | head -n 5 | tr '\n' ' ')"
! shortcut_found >/dev/null && pass "shortcut removed" || fail "the shortcut is still there"
[ -z "$(entries)" ] && pass "'Apps and features' entry removed" || fail "entries left: '$(entries | tr '\n' ' ')'"

if [ "$failures" -eq 0 ]; then
    echo "All Wine checks passed (the window at step 3: $out/wine-window.png)."
    rm -rf "$work"
else
    echo "$failures Wine checks failed; files in $work" >&2
    exit 1
fi
