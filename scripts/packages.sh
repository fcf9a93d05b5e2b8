# Helpers shared by the start and test scripts: install the Debian packages
# that are missing, with sudo when not run as root.

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || printf '%s ' "$p"
    done
}

need_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: $missing"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

BUILD_PACKAGES="build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libgif-dev fonts-liberation2 fontconfig"
# LLVM's linker for the sanitized build of the tests (CMakeLists.txt).
SANITIZE_PACKAGES="lld"
X_PACKAGES="xvfb xauth openbox x11-utils xdotool imagemagick dbus-daemon dbus-session-bus-common at-spi2-core python3-pyatspi"
DESKTOP_PACKAGES="desktop-file-utils appstream dpkg-dev file shared-mime-info libxml2-utils"
# Handouts read back as text (pdftotext) by the tests.
HANDOUT_PACKAGES="poppler-utils"
# The web page handout in a real browser (tests/web/browser_check.py).
BROWSER_PACKAGES="chromium chromium-driver python3-selenium"
# The engine built for the browser with emscripten and run in node
# (tests/engine/wasm_check.sh).
WASM_PACKAGES="emscripten nodejs"
# scripts/package-windows.sh: the MinGW-w64 cross compiler, wixl for the MSI,
# ImageMagick for the .ico, libz-mingw-w64 for the zlib licence text (Qt
# builds in its own zlib); with --test also Wine on Xvfb.
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix ninja-build wixl msitools imagemagick qt6-base-dev-tools qt6-translations-l10n dpkg-dev libz-mingw-w64"
WINE_PACKAGES="wine64 wine fonts-wine xvfb xauth x11-utils xdotool imagemagick"
