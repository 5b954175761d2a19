#!/usr/bin/env bash
# Installs every Debian package that the build, the game and the tests need.
# Only what is missing is installed; apt-get update runs once, and only then.
set -euo pipefail

PACKAGES=(
    build-essential
    cmake
    ninja-build
    ccache
    clang-format
    pkg-config
    git
    # scripts/check-house.sh
    python3
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libsdl2-dev
    libsdl2-ttf-dev
    libsdl2-image-dev
    libsdl2-mixer-dev
    # the headless renderer's fills
    libpixman-1-dev
    # scripts/fetch-icons.sh: the icon set the content tool bakes into sprites
    curl
    ca-certificates
    fonts-dejavu-core
    nlohmann-json3-dev
    # saved records are read with simdjson
    libsimdjson-dev
    libsqlite3-dev
    libssl-dev
    zlib1g-dev
    libspdlog-dev
    libfmt-dev
    libcurl4-openssl-dev
    libcpp-httplib-dev
    libtweeny-dev
    libboost-graph-dev
    libicu-dev
    # make fuzz: clang with libFuzzer and the sanitizer runtimes, llvm-symbolizer for the reports
    clang-14
    libclang-rt-14-dev
    llvm-14
    # the window test: a real SDL window on a virtual X server (xvfb-run needs xauth)
    xvfb
    xauth
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        SUDO=()
    else
        SUDO=(sudo)
    fi
    echo "install-deps: installing ${missing[*]}"
    "${SUDO[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

bash "$(dirname "$0")/fetch-icons.sh"
