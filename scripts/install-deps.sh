#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git openssl ca-certificates curl
  libcurl4-openssl-dev libssl-dev
  libboost-log-dev libboost-program-options-dev
  rapidjson-dev libplist-dev libcpp-httplib-dev
  qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev
  clang-14 libfuzzer-14-dev
  hyperfine
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
