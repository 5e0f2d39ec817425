#!/usr/bin/env bash
# bake_test.sh BAKE: only what depends on a changed source is baked again, and a name without a source fails.
set -euo pipefail
bake=$1
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT

expect() { [[ $("$bake" content assets 2>&1) == *"$1"* ]] || { echo "expected: $1"; exit 1; }; }
svg() { echo "<svg xmlns=\"http://www.w3.org/2000/svg\">$2</svg>" >"content/art/$1.svg"; }

mkdir -p content/art content/sounds
touch content/art/style.css
printf 'picture %s 8x8 2 0,0 %s\n' dot dot dots dots box box >content/catalogue.txt
echo 'effect beep' >>content/catalogue.txt
printf 'beep -20\n  synth 0.1 sine 440\n' >content/sounds/effects.txt
svg dot '<circle r="{{3|4}}"/>'
svg dots '<picture name="dot"/>'
svg box '<rect width="4" height="4"/>'
expect '4 baked, 0 in error'
expect '0 baked, 0 in error'

svg dot '<circle r="5"/>'
expect '2 baked, 0 in error'

echo 'effect unheard' >>content/catalogue.txt
rm content/art/box.svg
expect '0 baked, 2 in error'
! "$bake" content assets >/dev/null 2>&1
