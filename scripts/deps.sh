#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libwxgtk3.2-dev libwxgtk-webview3.2-dev libwxgtk-media3.2-dev wx-common libwebkit2gtk-4.0-dev
    libexpat1-dev zlib1g-dev libgif-dev libpng-dev libjpeg-dev libtiff-dev libcurl4-openssl-dev libssl-dev openssl liboauth-dev librsvg2-dev libsecret-1-dev libglib2.0-dev nlohmann-json3-dev
    libcairo2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth fonts-dejavu fonts-liberation
    clang libclang-rt-14-dev
    tar zip unzip gcab cabextract python3 python3-oauthlib desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
