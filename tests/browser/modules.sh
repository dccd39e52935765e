#!/usr/bin/env bash
# Installs puppeteer-core for the browser tests and the page's benchmark, from
# the lock file, when it is missing or older than the lock file.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
installed="$here/node_modules/.package-lock.json"
if [ ! -f "$installed" ] || [ "$here/package-lock.json" -nt "$installed" ]; then
    (cd "$here" && npm ci --prefer-offline --no-audit --no-fund)
fi
