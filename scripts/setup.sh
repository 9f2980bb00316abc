# Shared set-up of the README's commands: installs what the build needs and configures build/.
# Sourced by scripts/run, scripts/test, scripts/bench, scripts/fuzz, scripts/package and
# scripts/check-format.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build"

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config juce-modules-source
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev
    libxinerama-dev libxcursor-dev libxext-dev libpng-dev libjpeg-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev)
WINDOW_TEST_PACKAGES=(xvfb xauth xdotool imagemagick x11-utils)
FORMAT_PACKAGES=(clang-format)
# dpkg-shlibdeps (dpkg-dev) finds the package's run-time libraries; CPack finds the programs with file.
PACKAGE_PACKAGES=(dpkg-dev file)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages among "$@" that are not installed yet.
install_missing_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# ccache speeds up rebuilds where it is installed.
LAUNCHER_OPTIONS=()
if command -v ccache >/dev/null 2>&1; then
    LAUNCHER_OPTIONS=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# Configures build/ (once).
configure_build() {
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LAUNCHER_OPTIONS[@]}"
    fi
}

# Configures build/ (once) and builds the given targets incrementally.
build_targets() {
    configure_build
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target "$@"
}
