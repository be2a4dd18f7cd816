#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need.
# Only missing packages are installed; when everything is present it prints nothing.
set -euo pipefail

packages=(
  cmake g++ make ccache pkg-config lld python3
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev
  libgl-dev libglu1-mesa-dev libosmesa6-dev
  libmumps-seq-dev libopenblas-dev libopenblas0-openmp
  libtet1.5-dev libxlsxwriter-dev
  fonts-liberation2 poppler-utils
  xvfb xauth libxtst6 libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { "${sudo_cmd[@]}" apt-get update -qq &&
       "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "setup: installing packages failed" >&2
  exit 1
fi
rm -f "$log"
