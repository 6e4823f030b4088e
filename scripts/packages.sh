# Sourced by the other scripts: the Debian packages that each job needs, and how to get them.

build_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libgl1-mesa-dri
  libglib2.0-dev libpango1.0-dev libcairo2-dev libspng-dev libpugixml-dev nlohmann-json3-dev
  libglm-dev libfmt-dev libcli11-dev
  fonts-liberation fonts-noto-core fonts-wqy-microhei xdg-utils
)
# The message box of the X11 video driver draws with the server's own fonts.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless xvfb xauth xdotool x11-utils xfonts-base)
# The default clang-tidy, 14, cannot parse the standard library's range views.
lint_packages=(git clang-format clang-tidy-16)
art_packages=(
  python3 python3-pil python3-numpy librsvg2-bin ffmpeg
  fonts-leckerli-one fonts-comfortaa fonts-noto-core fonts-wqy-microhei
  festival festvox-us-slt-hts sox libsox-fmt-mp3 lame abcmidi fluidsynth fluid-soundfont-gm
)
# For measuring how well her voice is understood, beside what the art needs.
hearing_packages=(pocketsphinx-en-us python3-pocketsphinx)

# Installs those of the named packages that are missing, through sudo unless run as root.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
