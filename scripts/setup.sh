#!/usr/bin/env bash
# Installs the Debian packages Splishmoor needs, as root or through sudo.
# Idempotent: packages already present are left alone, and nothing is done
# at all when everything is there.
#
#   scripts/setup.sh            what building and playing the game needs
#   scripts/setup.sh test       and the test and benchmark tools
#   scripts/setup.sh package    and what building the Debian package needs
set -euo pipefail

# Building the game and its asset pack, and playing it.
PLAY=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev
  libcurl4-openssl-dev libplist-dev libcairo2-dev libpng-dev zlib1g-dev
  libgl1-mesa-dri libegl-mesa0 libegl1 libgl1
  fonts-comfortaa fonts-liberation
)
# The tests and benchmarks: GoogleTest and Benchmark; a JDK, EGL and GLES
# for the Java host's library and its JVM test; a virtual X server and
# input for the live window; ffmpeg for test sounds and screen grabs; the
# validators of the desktop files and troff for the man page; clang's libFuzzer for the fuzz targets;
# LÖVE and valgrind for the peer and instruction-count benchmarks.
TEST=(
  git
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless libegl-dev libgles-dev
  ffmpeg xvfb xauth xdotool x11-utils
  appstream desktop-file-utils groff-base
  clang libclang-rt-dev
  love valgrind
)
# The Debian package: dpkg-shlibdeps finds its dependencies.
PACKAGE=(dpkg-dev file)

PACKAGES=("${PLAY[@]}")
for group in "$@"; do
  case $group in
    play) ;;
    test) PACKAGES+=("${TEST[@]}") ;;
    package) PACKAGES+=("${PACKAGE[@]}") ;;
    *) echo "setup: unknown group '$group' (play, test or package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  if [[ $status != *"install ok installed"* ]]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "setup: run this script as root (or install the packages above) to continue" >&2
    exit 1
  fi
else
  SUDO=
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
