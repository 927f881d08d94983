# What run.sh and test.sh share. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local packages missing=() sudo=()
    mapfile -t packages < <(grep -v '^#' "$root/scripts/packages.txt")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. The build needs what these Debian packages hold: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo to install what is missing. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() (
    local preset=$1 werror=OFF
    shift
    [[ -z ${CI:-} ]] || werror=ON
    cd "$root"
    cmake --preset "$preset" -DTOYBOX_WERROR=$werror --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
)
