# Sourced by the live tests, with their arguments: runs the calling script
# again on a virtual X server (once), and gives it fail().
if [[ -z "${SPLISHMOOR_IN_XVFB:-}" ]]; then
  export SPLISHMOOR_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 900x1100x24" bash "$0" "$@"
fi

fail() { echo "FAILED: $*" >&2; exit 1; }
