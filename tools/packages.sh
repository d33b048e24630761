# Sourced by ./run and ./test.

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation
  python3 python3-pil librsvg2-bin)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang-format xvfb xauth xdotool x11-xkb-utils libx11-data
  openbox)

# Installs those of the Debian packages that are missing.
install_packages() {
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing missing packages${sudo:+ with sudo}: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Leaves the optimised programs in build/bin and a class folder with no pupil in build/data.
build_programs() {
  cmake -S . -B build -G Ninja --log-level=WARNING
  cmake --build build
}
