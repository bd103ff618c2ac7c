#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those already
# installed. Run as root on Debian 12. Nothing is fetched from anywhere else.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config mold
  zlib1g-dev libminizip-dev libpng-dev libjpeg-dev libtinyxml-dev librapidxml-dev
  libsimpleini-dev libssl-dev libsdl2-dev libfreetype-dev libfontconfig-dev libx11-dev
  fonts-wqy-zenhei xfonts-wqy
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev libgif-dev
  zip unzip espeak-ng
  python3 python3-cryptography
  xvfb xdotool
  libwpewebkit-1.1-dev libwpebackend-fdo-1.0-dev libwpe-1.0-dev libwayland-dev gstreamer1.0-plugins-good
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
