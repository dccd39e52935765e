#!/usr/bin/env bash
# The browser build's tests: headless Chromium types into quadfix.html and
# each screen is compared with the native worksheet's after the same keys.
#   tests/browser/run.sh QUADFIX_HTML SCREEN_DUMP
# Installs puppeteer-core from the lock file first when it is missing or
# older than the lock file.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 QUADFIX_HTML SCREEN_DUMP" >&2
    exit 2
fi
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
page=$(realpath "$1")
dump=$(realpath "$2")
bash "$here/modules.sh"
exec node "$here/browser_test.mjs" "$page" "$dump"
