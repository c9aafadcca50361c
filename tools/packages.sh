# The Debian 12 packages that the commands need. Sourced by ./play, ./check and ./bench.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libegl1 libgles2 libgl1-mesa-dri
    liblua5.1-0-dev libtolua++5.1-dev libtinyxml-dev zlib1g-dev libfmt-dev libcli11-dev nlohmann-json3-dev
    python3 python3-cairo python3-pil python3-numpy fonts-lxgw-wenkai fonts-noto-color-emoji
)

CHECK_PACKAGES=(
    "${PLAY_PACKAGES[@]}"
    ccache mold clang-format-16 clang-tidy-16 libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool
    x11-xserver-utils
    clang-16 libclang-rt-16-dev
)

# Installs those of the given packages that are missing, and says which.
install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds one CMake preset; further arguments go to the build.
build_preset() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
}
