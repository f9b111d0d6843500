#!/usr/bin/env bash
# Makes the Debian package from the built tree (cpack: the install rules, the
# files stripped), as scripts/package does from its own lean build, checks
# that apt can install it here, unpacks it into a throw-away root and checks
# that what lands there is what a host needs and nothing else. The other
# package tests use the unpacked root's usr/ as the installed prefix.
set -euo pipefail
build=$1
work=$2
prefix=$work/root/usr

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/cpack/kinu-module_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no kinu-module_*.deb was made" >&2; cat "$work/cpack.log" >&2; exit 1; }
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Package Version Depends

fail=0
# Every dependency is a Debian package apt can install here (a simulation).
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { echo "apt cannot install the package:" >&2; cat "$work/apt.log" >&2; fail=1; }
for needed in libqt6core6 libqt6quick6 qml6-module-qtquick-controls qml6-module-qtmultimedia; do
  dpkg-deb -f "$deb" Depends | grep -q "\b$needed\b" ||
    { echo "the package does not depend on $needed" >&2; fail=1; }
done

dpkg-deb -x "$deb" "$work/root"
installed=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
printf '%s\n' "$installed"
for needed in bin/kinu_module include/kinu/embedded_module.h include/kinu/version.h \
  lib/libKinuModule.so lib/cmake/KinuModule/KinuModuleConfig.cmake \
  lib/cmake/KinuModule/KinuModuleConfigVersion.cmake lib/cmake/KinuModule/KinuModuleTargets.cmake \
  share/doc/kinu-module/LICENSE share/doc/kinu-module/CHANGELOG.md \
  share/doc/kinu-module/OFL-Volte.txt; do
  if ! grep -qx "$needed" <<<"$installed"; then
    echo "missing from the package: $needed" >&2
    fail=1
  fi
done
# The demo backend, the tests, the benchmarks, the gallery, the private
# headers and the debug information stay in the build.
if unwanted=$(grep -E 'demo_backend|test|bench|gallery|kinu_components|kinu_state|kinu_api|\.debug' <<<"$installed"); then
  echo "not for a host: $unwanted" >&2
  fail=1
fi

# The library ships without its debug information and names the file that
# has it; the desktop module links the library instead of carrying the module.
library=$(readlink -f "$prefix/lib/libKinuModule.so")
sections=$(readelf -S -W "$library")
if grep -q '\.debug_info' <<<"$sections"; then
  echo "the packaged library carries debug information" >&2
  fail=1
fi
grep -q '\.gnu_debuglink' <<<"$sections" || { echo "the library names no debug file" >&2; fail=1; }
built=$(readlink -f "$build/lib/libKinuModule.so")
if readelf -S -W "$built" | grep -q '\.debug_info'; then
  readelf -S -W "$built.debug" | grep -q '\.debug_info' ||
    { echo "the debug file has no debug information" >&2; fail=1; }
fi
readelf -d "$prefix/bin/kinu_module" | grep -q 'NEEDED.*libKinuModule\.so' ||
  { echo "kinu_module does not link libKinuModule" >&2; fail=1; }
echo "prefix: $(du -sk "$prefix" | cut -f1) KiB; library: $(du -k "$library" | cut -f1) KiB;" \
  "kinu_module: $(du -k "$prefix/bin/kinu_module" | cut -f1) KiB"
exit $fail
