#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need (only those missing).
set -euo pipefail

packages=(
    cmake ninja-build g++ clang pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfribidi-dev
    libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libcpp-httplib-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-core fonts-noto-cjk fonts-dejavu-core fonts-ipafont-gothic
    xdg-utils xvfb xauth imagemagick python3
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
