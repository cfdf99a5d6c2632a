# Shared by ./run and ./check, which set $root.

# install_packages run|check|tools: installs what tools/packages.txt lists and this machine lacks.
# The package manager's own log goes to build/packages.log, and is shown only when it fails.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        case "$package" in
            "" | "#"*) ;;
            "[check]") [ "$1" != run ] || break ;;
            "[tools]") [ "$1" = tools ] || break ;;
            *) is_installed "$package" || missing+=("$package") ;;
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
    local log=$root/build/packages.log
    mkdir -p "$root/build"
    echo "Installing ${missing[*]}, with what they need."
    # The tests start a web server of their own: the one that the package would run for everyone,
    # on port 80 and at every boot, stays off.
    local server=
    [[ " ${missing[*]} " != *" nginx "* ]] || is_installed nginx-common || server=nginx
    if ! (
        { [ -z "$server" ] || forbid_start "$server" "${sudo[@]}"; } &&
            "${sudo[@]}" apt-get update &&
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
                apt-get install -y --no-install-recommends "${missing[@]}" &&
            { [ -z "$server" ] || disable_service "$server" "${sudo[@]}"; }
    ) </dev/null >"$log" 2>&1; then
        echo "Installing them failed. The end of the package manager's log, $log:"
        tail -n 15 "$log"
        return 1
    fi >&2
}

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

# forbid_start NAME [sudo]: until the calling subshell ends, the package manager does not start
# the service NAME, by Debian's policy-rc.d. One that the machine has already stays as it is.
forbid_start() {
    local name=$1 policy=/usr/sbin/policy-rc.d
    shift
    [ ! -e "$policy" ] || return 0
    trap "${*:+$* }rm -f $policy" EXIT
    printf '#!/bin/sh\n[ "$1" != %s ] || exit 101\n' "$name" | "$@" tee "$policy" >/dev/null &&
        "$@" chmod 755 "$policy"
}

# disable_service NAME [sudo]: so that it does not start at boot, for systemd and for init
# scripts alike; a later upgrade of the package keeps that. update-rc.d removes the systemd unit's
# links as well as the init script's (deb-systemd-helper would not: it acts only under dpkg).
disable_service() {
    "${@:2}" update-rc.d "$1" disable
}

# build PRESET FOLDER [TARGET]: shows the build's progress; CMake's own report goes to
# FOLDER/configure.log, and is shown only when it fails.
build() {
    if [ ! -f "$2/build.ninja" ]; then
        mkdir -p "$2"
        cmake -S "$root" --preset "$1" >"$2/configure.log" 2>&1 || {
            cat "$2/configure.log"
            return 1
        } >&2
    fi
    cmake --build "$2" --target "${3:-all}"
}
