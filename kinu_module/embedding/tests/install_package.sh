#!/usr/bin/env bash
# Installs the built project into a fresh prefix, as a host developer does,
# and checks that what lands there is what a host needs and nothing else.
set -euo pipefail
build=$1
prefix=$2

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
printf '%s\n' "$installed"

fail=0
for needed in bin/kinu_module include/kinu/embedded_module.h lib/libKinuModule.so \
  lib/cmake/KinuModule/KinuModuleConfig.cmake lib/cmake/KinuModule/KinuModuleTargets.cmake; do
  if ! grep -qx "$needed" <<<"$installed"; then
    echo "missing from the package: $needed" >&2
    fail=1
  fi
done
# The demo backend, the tests, the benchmarks, the gallery and the private
# headers stay in the build.
if unwanted=$(grep -E 'demo_backend|test|bench|gallery|kinu_components|kinu_state|kinu_api' <<<"$installed"); then
  echo "not for a host: $unwanted" >&2
  fail=1
fi
exit $fail
