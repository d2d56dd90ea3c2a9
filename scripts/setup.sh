#!/usr/bin/env bash
# Installs what the build needs (Debian packages only) and configures a build tree.
# Sourced by scripts/play and scripts/test.
set -euo pipefail
TESSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

tessel_packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsdl2-mixer-dev fonts-dejavu-core nlohmann-json3-dev libpugixml-dev libsqlite3-dev libfmt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev)

tessel_install_missing() {
  local missing=()
  for p in "${tessel_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Parallel jobs for builds and tests: TESSEL_JOBS, else every core.
tessel_jobs() { echo "${TESSEL_JOBS:-$(nproc)}"; }

# tessel_configure DIR [cmake args...]
tessel_configure() {
  local dir="$1"; shift
  cmake -S "$TESSEL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# tessel_build DIR [cmake args...]
tessel_build() {
  local dir="$1"; shift
  tessel_configure "$dir" "$@"
  cmake --build "$dir" -j "$(tessel_jobs)"
}
