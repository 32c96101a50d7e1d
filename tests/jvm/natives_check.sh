#!/usr/bin/env bash
# The natives the Java host declares (GameRenderer.java) and the entry
# points the library exports are the same set: javac -h writes the symbol of
# every native method, nm lists what the library exports.
# Usage: natives_check.sh LIBRARY WORKDIR
set -euo pipefail
lib=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/classes" "$work/headers"
javac -h "$work/headers" -d "$work/classes" "$here"/../../hosts/android/java/org/splishmoor/host/GameRenderer.java

declared=$(sed -n 's/^JNIEXPORT .* JNICALL \(Java_[A-Za-z0-9_]*\)$/\1/p' "$work"/headers/*.h | sort)
# The header names each native on the line after JNIEXPORT ... JNICALL.
[[ -n $declared ]] || declared=$(grep -ho 'Java_[A-Za-z0-9_]*' "$work"/headers/*.h | sort -u)
exported=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep '^Java_' | sort || true)
[[ -n $declared ]] || { echo "FAILED: javac declared no natives" >&2; exit 1; }
if [[ $declared != "$exported" ]]; then
  echo "FAILED: the declared natives and the library's exports differ" >&2
  diff <(echo "$declared") <(echo "$exported") | sed 's/^</declared only:/; s/^>/exported only:/' >&2
  exit 1
fi
nm -D --defined-only "$lib" | awk '{print $3}' | grep -qx JNI_OnLoad || { echo "FAILED: no JNI_OnLoad" >&2; exit 1; }
echo "natives: $(echo "$declared" | wc -l) declared, all exported, no others"
