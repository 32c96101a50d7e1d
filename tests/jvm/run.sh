#!/usr/bin/env bash
# Compiles the Java host classes and the check, then runs the check in a
# real JVM against the native library. Usage: run.sh LIBRARY WORKDIR ASSETS
set -euo pipefail
lib=$1
work=$2
assets=$3
here=$(cd "$(dirname "$0")" && pwd)
src=$here/../../hosts/android/java
rm -rf "$work" && mkdir -p "$work"
javac -d "$work" "$src"/org/splishmoor/host/*.java "$here"/HostCheck.java

# A library built with the sanitizers needs their runtimes loaded first, and
# the JVM's own signal use left alone.
preload=
for rt in libasan.so libubsan.so; do
  if ldd "$lib" | grep -q "${rt%.so}"; then
    preload="$preload $(gcc -print-file-name=$rt)"
  fi
done
export ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:detect_odr_violation=0:verify_asan_link_order=0"
LD_PRELOAD="${preload# }" java -Xcheck:jni -cp "$work" HostCheck "$lib" "$assets"
