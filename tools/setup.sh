# Shared by ./run and ./check, which set $root.

# install_packages run|check|tools: installs what tools/packages.txt lists and this machine lacks.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        case "$package" in
            "" | "#"*) ;;
            "[check]") [ "$1" != run ] || break ;;
            "[tools]") [ "$1" = tools ] || break ;;
            *) dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
                missing+=("$package") ;;
        esac
    done <"$root/tools/packages.txt"
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        # Debian leaves sudo out when the installer was given a password for root.
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. Installing them needs root, and there is no sudo."
            echo "As root, run: apt-get install --no-install-recommends ${missing[*]}"
            return 1
        fi >&2
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [ -f "$2/build.ninja" ] || cmake -S "$root" --preset "$1"
    cmake --build "$2" --target "${3:-all}"
}
