#!/usr/bin/env bash
# Compiles each installed public header alone, against the installed package.
set -euo pipefail
prefix=$1
work=$2
project=$3

rm -rf "$work"
cmake -S "$project" -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work" -j 2
