#!/usr/bin/env bash
# Installs everything the build and the tests need on Debian 12 (run as root, or through sudo).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    juce-modules-source
    libgtest-dev libgmock-dev libbenchmark-dev
    libcurl4-openssl-dev libfreetype-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxtst-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libgl-dev
    fonts-open-sans fonts-noto-cjk librsvg2-bin
    xvfb xauth imagemagick
    clang libclang-rt-14-dev python3
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${packages[@]}"
