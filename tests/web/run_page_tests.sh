#!/usr/bin/env bash
# Runs the page's tests (page.test.js) in headless Chromium against a built web folder.
# usage: run_page_tests.sh WEB_DIR NODE_MODULES
set -euo pipefail
web_dir=$1
modules=$2
chromium=${FIELDWORK_CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ]; then
  echo "no Chromium at $chromium (apt-get install chromium): the page's tests are skipped"
  exit 77
fi
if [ ! -d "$modules/puppeteer-core" ]; then
  echo "puppeteer-core is not installed in $modules (the web build installs it with npm)"
  exit 1
fi
export NODE_PATH=$modules FIELDWORK_WEB_DIR=$web_dir FIELDWORK_SCREENSHOTS=$web_dir/screenshots
exec node --test --test-concurrency=1 "$(dirname "$0")/page.test.js"
