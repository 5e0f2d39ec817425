#!/usr/bin/env bash
# levels_test.sh ASSETS: every baked clip peaks below -1 dBFS and sounds within its first 60 ms.
set -euo pipefail
peak() { sox "$1" -n "${@:2}" stats 2>&1 | awk '/^Pk lev/ { print ($4 == "-inf" ? -999 : $4) }'; }

status=0
for clip in "$1"/clips/*.ogg; do
  whole=$(peak "$clip")
  start=$(peak "$clip" trim 0 0.06)
  awk "BEGIN { exit !($whole < -1 && $start > -45) }" || { echo "$clip: peak $whole, at the start $start"; status=1; }
done
exit $status
