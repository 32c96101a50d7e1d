#!/usr/bin/env bash
# The Java side and the library agree. The natives GameRenderer.java
# declares and the entry points the library exports are the same set (javac
# -h writes the symbol of every native method, nm lists the exports); and the
# audio class's static methods that the library calls are in both the
# phone's GameAudio and the test's.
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
# Read whole first: a search that stops early would break nm's pipe.
symbols=$(nm -D --defined-only "$lib" | awk '{print $3}')
exported=$(grep '^Java_' <<<"$symbols" | sort || true)
[[ -n $declared ]] || { echo "FAILED: javac declared no natives" >&2; exit 1; }
if [[ $declared != "$exported" ]]; then
  echo "FAILED: the declared natives and the library's exports differ" >&2
  diff <(echo "$declared") <(echo "$exported") | sed 's/^</declared only:/; s/^>/exported only:/' >&2
  exit 1
fi
grep -qx JNI_OnLoad <<<"$symbols" || { echo "FAILED: no JNI_OnLoad" >&2; exit 1; }
echo "natives: $(echo "$declared" | wc -l) declared, all exported, no others"

# The other way round: the static methods of GameAudio that the library
# calls (its table in java_audio.cpp), in the phone's class and in the
# test's stand-in, with the same Java types.
jtype() {  # one JNI type descriptor -> the Java type
  case $1 in
    V) echo void ;; Z) echo boolean ;; I) echo int ;; F) echo float ;;
    Ljava/lang/String\;) echo String ;; *) echo "?$1" ;;
  esac
}
expected=$(sed -n 's/^ *{"\([A-Za-z]*\)", "(\([^)]*\))\(.\)"},$/\1|\2|\3/p' "$here"/../../hosts/android/java_audio.cpp |
  while IFS='|' read -r name params ret; do
    types=()
    while [[ -n $params ]]; do
      if [[ $params == L* ]]; then t=${params%%;*}\;; else t=${params:0:1}; fi
      types+=("$(jtype "$t")")
      params=${params:${#t}}
    done
    (IFS=,; echo "$(jtype "$ret") $name(${types[*]})")
  done | sort)
[[ -n $expected ]] || { echo "FAILED: no GameAudio methods found in java_audio.cpp" >&2; exit 1; }
# "public static [synchronized] TYPE NAME(TYPE a, TYPE b)" -> "TYPE NAME(TYPE,TYPE)"
offered() {
  sed -n 's/^ *public static \(synchronized \)\{0,1\}\([A-Za-z]*\) \([A-Za-z]*\)(\([^)]*\)).*/\2 \3(\4)/p' "$1" |
    sed 's/ [A-Za-z]*,/,/g; s/ [A-Za-z]*)/)/; s/, /,/g' | sort
}
for class in "$here"/../../hosts/android/app/src/main/java/org/splishmoor/host/GameAudio.java \
             "$here"/host/org/splishmoor/host/GameAudio.java; do
  missing=$(comm -23 <(echo "$expected") <(offered "$class"))
  if [[ -n $missing ]]; then
    echo "FAILED: $class lacks what the library calls:" >&2
    echo "$missing" >&2
    exit 1
  fi
done
echo "GameAudio: $(echo "$expected" | wc -l) methods the library calls, in the phone's class and the test's"
