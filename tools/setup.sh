# shellcheck shell=bash
# What ./play and ./test have in common. They source this from the project's root.

is_there() {
  case $1 in
    command) command -v "$2" ;;
    library) pkg-config --exists "$2" ;;
    font) fc-list -q "$2" ;;
    soundfont) [ -e "/usr/share/sounds/sf3/$2" ] || [ -e "/usr/share/soundfonts/$2" ] ;;
    soxformat) grep -qw "$2" <<<"$(sox -h | grep FORMATS)" ;;
    file) [ -e "$2" ] ;;
  esac >/dev/null 2>&1
}

# Installs what is missing of the packages that packages.txt lists for the given purposes.
install_packages() {
  local missing=() purpose package how what
  while read -r purpose package how what; do
    if [[ -n $purpose && " $* " == *" $purpose "* ]] && ! is_there "$how" "$what"; then missing+=("$package"); fi
  done <packages.txt
  [ ${#missing[@]} -gt 0 ] || return 0

  if ! grep -qsx 'ID=debian' /etc/os-release; then
    echo "Please install your system's packages for these, which go by their Debian names: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
