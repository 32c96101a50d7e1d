#!/usr/bin/env bash
# Compiles the Java host classes, the test's stand-ins for the phone's
# activity and audio class, and the check, then runs the check in a real JVM
# against the native library, on a GL context that the surface library
# makes. Usage: run.sh LIBRARY WORKDIR ASSETS SURFACE_LIBRARY
set -euo pipefail
lib=$1
work=$2
assets=$3
surface=$4
here=$(cd "$(dirname "$0")" && pwd)
src=$here/../../hosts/android/java
rm -rf "$work" && mkdir -p "$work"
javac -d "$work" "$src"/org/splishmoor/host/*.java "$here"/host/org/splishmoor/host/*.java "$here"/*.java

# A library built with the sanitizers needs their runtimes loaded first, and
# the JVM's own signal use left alone. The dependencies are read whole before
# they are searched: a search that stops at the first match would close a
# pipe that ldd still writes to, and under pipefail ldd's broken pipe would
# fail the test now and then, loading no runtime.
preload=
deps=$(ldd "$lib")
for rt in libasan.so libubsan.so; do
  if [[ $deps == *"${rt%.so}"* ]]; then
    preload="$preload $(gcc -print-file-name=$rt)"
  fi
done
export ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:detect_odr_violation=0:verify_asan_link_order=0"
LD_PRELOAD="${preload# }" java -Xcheck:jni -Djava.awt.headless=true -Dhostcheck.out="$work" -cp "$work" HostCheck "$lib" "$assets" "$surface"
