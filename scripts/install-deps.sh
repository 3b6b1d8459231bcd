#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and test, only those that are missing.
set -euo pipefail
packages=(g++ cmake make pkg-config libsqlite3-dev libbullet-dev librecast-dev libgtest-dev libgmock-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libegl1 libegl-mesa0 libgl1-mesa-dri libgles2
  libbenchmark-dev libfreetype-dev libfontconfig-dev libstb-dev fonts-noto-cjk fonts-wqy-microhei
  dpkg-dev file desktop-file-utils appstream)
# The checking build: clang with its sanitizers and libFuzzer.
packages+=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
