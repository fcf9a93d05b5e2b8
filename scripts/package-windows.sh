#!/usr/bin/env bash
# Makes the Windows packages on this Debian machine:
#   build/windows/hledani-maxima-<version>-win64.zip  the portable folder
#   build/windows/hledani-maxima-<version>-win64.msi  the Windows Installer package
# The program is cross-compiled with Debian's MinGW-w64 against Qt for Windows
# built from Debian's own qt6-base source (scripts/windows/build-qt.sh, about
# 45 minutes on two cores the first time, then kept under ~/.cache), or against
# the Qt in HM_QT_WINDOWS=DIR built the same way elsewhere.
#   --test  then tries both packages under Wine on Xvfb (scripts/windows/test-wine.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/packages.sh

run_tests=""
for a in "$@"; do
    case $a in
        --test) run_tests=1 ;;
        -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "package-windows.sh: unknown option '$a' (known: --test, --help)" >&2; exit 2 ;;
    esac
done

need_packages $BUILD_PACKAGES $WINDOWS_PACKAGES
if [ -n "$run_tests" ]; then need_packages $WINE_PACKAGES; fi

version=$(sed -n 's/^project(hledani_maxima VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "error: no version found in the project() line of CMakeLists.txt" >&2; exit 1; }
name=hledani-maxima-$version-win64
out=$root/build/windows
cache=${XDG_CACHE_HOME:-$HOME/.cache}/hledani-maxima
mkdir -p "$out" "$cache"
started=$(date +%s)

# Qt for Windows: the same Qt version as the host tools (moc, uic, rcc) of
# the installed qt6-base-dev-tools, which the cross build runs.
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${qt_debian_version%%+*}
qt_version=${qt_version#*:}
if [ -n "${HM_QT_WINDOWS:-}" ]; then
    qt=$(cd "$HM_QT_WINDOWS" 2>/dev/null && pwd) \
        || { echo "error: HM_QT_WINDOWS=$HM_QT_WINDOWS is not a folder" >&2; exit 1; }
    if [ ! -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || [ ! -f "$qt/bin/Qt6Core.dll" ]; then
        echo "error: HM_QT_WINDOWS=$qt is not a Qt for Windows (no lib/cmake/Qt6/qt.toolchain.cmake or bin/Qt6Core.dll)" >&2
        exit 1
    fi
    echo "Qt for Windows: $qt (HM_QT_WINDOWS)"
else
    qt=$cache/qt-$qt_debian_version-mingw-x86_64
    if [ -f "$qt/.complete" ]; then
        echo "Qt for Windows: $qt (built before)"
    else
        bash scripts/windows/build-qt.sh "$qt"
    fi
fi
found_qt=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")$/\1/p' "$qt/lib/cmake/Qt6/Qt6ConfigVersionImpl.cmake" 2>/dev/null || true)
if [ "$found_qt" != "$qt_version" ]; then
    echo "error: $qt is Qt ${found_qt:-of unknown version}, the host tools of qt6-base-dev-tools are Qt $qt_version" >&2
    exit 1
fi

gif_debian_version=$(dpkg-query -W -f='${source:Version}' libgif-dev)
gif=$cache/giflib-$gif_debian_version-mingw-x86_64
if [ -f "$gif/.complete" ]; then
    echo "giflib for Windows: $gif (built before)"
else
    bash scripts/windows/build-giflib.sh "$gif"
fi

# The icon: drawn by the Linux build of hm-make-icons, as the Linux package's
# icons are, and packed into one .ico. The Linux program is built too: --test
# compares its exported picture with the Windows one.
echo "Linux build of the icon tool in $out/linux"
cmake -S . -B "$out/linux" -DCMAKE_BUILD_TYPE=Release -DHM_BUILD_TESTS=OFF > "$out/linux-configure.log" 2>&1 \
    || { tail -n 30 "$out/linux-configure.log" >&2; echo "error: configuring the Linux build failed, see $out/linux-configure.log" >&2; exit 1; }
nice cmake --build "$out/linux" -j"$(nproc)" --target icons hledani-maxima > "$out/linux-build.log" 2>&1 \
    || { tail -n 30 "$out/linux-build.log" >&2; echo "error: the Linux build failed, see $out/linux-build.log" >&2; exit 1; }
icons=()
for size in 16 32 48 64 128 256; do icons+=("$(ls "$out/linux/icons/$size/"*.png)"); done
convert "${icons[@]}" "$out/hledani-maxima.ico"

# The cross build; a different Qt than last time needs a fresh build folder.
cross=$out/cross
if [ -f "$cross/CMakeCache.txt" ] && ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$cross/CMakeCache.txt"; then
    rm -rf "$cross"
fi
echo "Windows build in $cross"
cmake -G Ninja -S . -B "$cross" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DHM_BUILD_TESTS=OFF \
    -DGIF_INCLUDE_DIR="$gif/include" -DGIF_LIBRARY="$gif/lib/libgif.dll.a" \
    -DHM_WINDOWS_ICON="$out/hledani-maxima.ico" > "$out/cross-configure.log" 2>&1 \
    || { tail -n 30 "$out/cross-configure.log" >&2; echo "error: configuring the Windows build failed, see $out/cross-configure.log" >&2; exit 1; }
nice cmake --build "$cross" -j"$(nproc)" --target hledani-maxima > "$out/cross-build.log" 2>&1 \
    || { tail -n 30 "$out/cross-build.log" >&2; echo "error: the Windows build failed, see $out/cross-build.log" >&2; exit 1; }

# The portable folder: the program, the DLLs it loads (found by following
# their imports), the plugins Qt loads at run time, Qt's Czech texts and the
# licences. qt.conf makes Qt look for plugins and translations beside the
# program instead of where Qt was built.
dist=$out/$name
rm -rf "$dist"
mkdir -p "$dist/plugins/platforms" "$dist/plugins/styles" "$dist/translations" "$dist/licenses"
cp "$cross/hledani-maxima.exe" "$dist/"
# windows: the desktop; offscreen: --export, --help and --version, which
# need no window; the Vista style: the look of Windows' own controls.
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$dist/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/plugins/styles/"
cp /usr/share/qt6/translations/qtbase_cs.qm /usr/share/qt6/translations/qtbase_sk.qm "$dist/translations/"
printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' > "$dist/qt.conf"

runtime_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
search=("$qt/bin" "$gif/bin" "$runtime_dir" /usr/x86_64-w64-mingw32/lib)
find_dll() {
    local d f
    for d in "${search[@]}"; do
        f=$(find "$d" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        if [ -n "$f" ]; then echo "$f"; return 0; fi
    done
    return 1
}
queue=("$dist/hledani-maxima.exe" "$dist"/plugins/*/*.dll)
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        # Not found among ours: a part of Windows (KERNEL32.dll, USER32.dll, …).
        if path=$(find_dll "$dll"); then
            cp "$path" "$dist/"
            queue+=("$dist/$(basename "$path")")
        fi
    done
done
find "$dist" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Licences of what is shipped, as the texts of Debian's packages of the same
# sources, in Windows line ends for Notepad.
lic=$dist/licenses
mkdir -p "$lic/Qt" "$lic/giflib" "$lic/MinGW-w64"
cp packaging/windows/LICENSES.txt "$lic/README.txt"
cp /usr/share/common-licenses/LGPL-3 "$lic/Qt/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$lic/Qt/GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$lic/Qt/copyright-qt6-base.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$lic/Qt/copyright-qt6-translations.txt"
cp /usr/share/doc/libz-mingw-w64/copyright "$lic/Qt/copyright-zlib.txt"
cp "$gif/share/licenses/giflib/"*.txt "$lic/giflib/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$lic/MinGW-w64/copyright-gcc.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$lic/MinGW-w64/copyright-mingw-w64.txt"
cp /usr/share/common-licenses/GPL-3 "$lic/MinGW-w64/GPL-3.txt"
cat > "$lic/SOURCES.txt" <<SOURCES
Where the source code of what this folder ships comes from

Qt $qt_debian_version: Debian's source package qt6-base $qt_debian_version
  (apt-get source qt6-base=$qt_debian_version; https://snapshot.debian.org/package/qt6-base/$qt_debian_version/),
  built by scripts/windows/build-qt.sh of this program's sources.
Qt's Czech and Slovak translations: Debian's package qt6-translations-l10n $(dpkg-query -W -f='${Version}' qt6-translations-l10n).
giflib $gif_debian_version: Debian's source package giflib $gif_debian_version, built by scripts/windows/build-giflib.sh.
MinGW-w64 runtime (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll): Debian's source packages
  gcc-mingw-w64 $(dpkg-query -W -f='${Version}' gcc-mingw-w64-base) and mingw-w64 $(dpkg-query -W -f='${Version}' mingw-w64-common).
SOURCES
find "$lic" -name '*.txt' -exec sed -i 's/\r\{0,1\}$/\r/' {} +

rm -f "$out/$name.zip"
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")

# The MSI: the program's own component and the shortcut are in the .wxs; the
# other files are listed by wixl-heat.
(cd "$out" && find "$name" -type f ! -path "$name/hledani-maxima.exe" | LC_ALL=C sort \
    | wixl-heat --var var.SourceDir --directory-ref INSTALLDIR --component-group ProgramFiles \
                -p "$name/" --win64 > "$out/files.wxs")
rm -f "$out/$name.msi"
# wixl takes the files' paths relative to where it runs.
(cd "$out" && wixl -a x64 -D SourceDir="$name" -D Version="$version" -D Icon=hledani-maxima.ico -D Win64=yes \
    -o "$name.msi" "$root/packaging/windows/hledani-maxima.wxs" files.wxs) \
    || { echo "error: wixl could not make $out/$name.msi" >&2; exit 1; }

size() { echo "$(( ($(stat -c %s "$1") + 1023) / 1024 )) KiB"; }
echo "Portable zip:  $out/$name.zip ($(size "$out/$name.zip"); unpacked $(du -sk "$dist" | cut -f1) KiB)"
echo "MSI package:   $out/$name.msi ($(size "$out/$name.msi"))"
echo "Made in $(( $(date +%s) - started )) s."

if [ -n "$run_tests" ]; then
    bash scripts/windows/test-wine.sh "$out" "$name" "$out/linux/hledani-maxima"
fi
