#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
set -euo pipefail

# Only what the build, the tests or `make play` use; each says why it is here.
packages=(
  build-essential   # the compiler and make
  cmake             # the build
  pkg-config        # finds imgui and stb for the build
  libgtest-dev      # the tests
  libgmock-dev      # the tests' matchers and mocks
  libbenchmark-dev  # the benchmarks, which the normal build builds
  libbullet-dev     # physics
  librecast-dev     # navigation meshes
  nlohmann-json3-dev  # the progress file and preferences
  libglm-dev        # maths
  libsdl2-dev       # window, input and sound; tests draw with its offscreen driver and play with its dummy sound
  libgl-dev libopengl-dev libegl-dev  # OpenGL to draw, EGL for the offscreen driver
  libegl-mesa0 libgl1-mesa-dri        # a software OpenGL, so tests draw offscreen on a machine without a GPU
  libimgui-dev      # text and the debug overlay
  libstb-dev        # PNG screenshots
  fonts-dejavu-core # the font the game draws its text with
  libcli11-dev      # the command line
  libspdlog-dev libfmt-dev  # the log (spdlog formats with fmt)
  libcurl4-openssl-dev      # the promotion banner's web download
  python3           # scripts/balance-report, whose chart test runs among the tests
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "error: these packages are missing and I am not root and there is no sudo: ${missing[*]}" >&2
  echo "       install them with: apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${run[@]}" apt-get update -q || \
   ! "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "error: could not install: ${missing[*]}" >&2
  exit 1
fi
