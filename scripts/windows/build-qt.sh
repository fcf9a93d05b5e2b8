#!/usr/bin/env bash
# Cross-builds Qt (qtbase) for 64-bit Windows from Debian's source package of
# the version installed here, with Debian's MinGW-w64, against the host tools
# (moc, uic, rcc) of the installed qt6-base-dev-tools, and installs it into
# PREFIX. Takes about 45 minutes on two cores; scripts/package-windows.sh
# keeps the result under ~/.cache and uses it again.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$(cd "$here/../../packaging/windows" && pwd)/mingw-w64-x86_64.cmake
. "$here/sources.sh"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) \
    || { echo "error: qt6-base-dev-tools is not installed; Qt for Windows is built against its host tools" >&2; exit 1; }
cache=$(dirname "$prefix")
src=$(fetch_source qt6-base "$version" "$cache/src/qt6-base-$version") || exit 1
build="$cache/src/qt6-base-$version-build"

# Only what the program uses. Debian's source leaves out the tablet headers
# (src/3rdparty/wintab) and sqlite; with OpenGL off, Qt 6.4.2's Windows
# platform plugin still refers to the OpenGL context in qwindowswindow.cpp
# unless dynamicgl is off too. testlib because the project's CMakeLists.txt
# asks for Qt6::Test.
mkdir -p "$build"
echo "Configuring Qt $version for Windows in $build"
cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=ON \
    > "$build/configure.log" 2>&1 \
    || { tail -n 30 "$build/configure.log" >&2; echo "error: configuring Qt failed, see $build/configure.log" >&2; exit 1; }
echo "Building Qt (about 45 minutes on two cores; the log is $build/build.log)"
nice cmake --build "$build" -j"$(nproc)" > "$build/build.log" 2>&1 \
    || { tail -n 30 "$build/build.log" >&2; echo "error: building Qt failed, see $build/build.log" >&2; exit 1; }
# Installed where it stays: Qt's CMake files are relocatable, but why test that.
rm -rf "$prefix"
cmake --install "$build" > "$build/install.log" 2>&1 \
    || { tail -n 30 "$build/install.log" >&2; echo "error: installing Qt failed, see $build/install.log" >&2; exit 1; }
# The toolchain goes inside, as the one Qt's qt.toolchain.cmake loads, so the
# folder works wherever it is moved to (HM_QT_WINDOWS).
cp "$toolchain" "$prefix/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
sed -i 's|^set(__qt_initially_configured_toolchain_file .*|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")|' \
    "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
echo "Qt $version (Debian source package qt6-base) for Windows x86_64, built by scripts/windows/build-qt.sh" \
    > "$prefix/SOURCE.txt"
rm -rf "$build"
touch "$prefix/.complete"
echo "Qt $version for Windows: $prefix"
