#!/usr/bin/env bash
# Installs what the build and the tests need, where it is missing (Debian 12).
set -euo pipefail
pkgs=(g++ cmake make pkg-config libgtest-dev libsdl2-dev libpng-dev zlib1g-dev libx11-dev console-data
      nlohmann-json3-dev xvfb xdotool xauth cups-client)
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
