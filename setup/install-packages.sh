#!/usr/bin/env bash
# Installs whatever packages of a list (setup/packages.txt, or the one given)
# this machine lacks: as root, or through sudo where it is there; otherwise
# says which are missing.
set -euo pipefail
list="${1:-$(dirname "$0")/packages.txt}"
read -r -a packages <<<"$(grep -v '^#' "$list" | tr '\n' ' ')"

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

say() { echo "quadfix set-up: $*" >&2; }
if ! command -v apt-get >/dev/null; then
    say "these packages are missing and there is no apt-get to install them: ${missing[*]}"
    exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    say "these packages are missing; install them as root with"
    say "  apt-get install ${missing[*]}"
    exit 1
fi
say "installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
