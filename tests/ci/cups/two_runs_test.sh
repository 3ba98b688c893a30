#!/usr/bin/env bash
# Two runs of the scheduler script side by side: each prints to its own
# folder through its own socket, and stopping one leaves the other running.
#   two_runs_test.sh PATH-TO-.ci/cups
# Exit 77 (skipped) where no scheduler can be started: no cupsd, or neither
# root nor a password-free sudo.
set -uo pipefail
script=$1

command -v cupsd >/dev/null && command -v lp >/dev/null || { echo "no CUPS here"; exit 77; }
[ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null || { echo "neither root nor sudo"; exit 77; }
# The runs must not inherit a scheduler of the caller's.
unset CUPS_SERVER ORR_CUPS_ROOT ORR_CUPS_PDF_DIR ORR_CUPS_REJECTING_QUEUE ORR_REQUIRE_CUPS

work=$(mktemp -d)
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# Runs a command with the variables of run a or b.
in_run() {
  local run=$1
  shift
  (source "$work/$run.env" && "$@")
}
cleanup() {
  local run
  for run in a b; do
    [ -s "$work/$run.env" ] && in_run "$run" "$script" stop
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Both set up at the same time.
"$script" >"$work/a.env" 2>"$work/a.err" &
first=$!
"$script" >"$work/b.env" 2>"$work/b.err" &
second=$!
wait "$first" || { cat "$work/a.err"; fail "run a did not set up"; }
wait "$second" || { cat "$work/b.err"; fail "run b did not set up"; }
[ "$failures" -eq 0 ] || exit 1

value() { in_run "$1" printenv "$2"; }
for v in CUPS_SERVER ORR_CUPS_ROOT ORR_CUPS_PDF_DIR ORR_CUPS_REJECTING_QUEUE; do
  [ "$(value a "$v")" != "$(value b "$v")" ] || fail "both runs share $v=$(value a "$v")"
done

running() { [[ "$(in_run "$1" lpstat -r 2>/dev/null)" == *"scheduler is running"* ]]; }
# Prints a page named after `name` on run's default queue and waits up to
# 20 s for its PDF in that run's folder.
prints() {
  local run=$1 name=$2 dir i
  dir=$(value "$run" ORR_CUPS_PDF_DIR)
  printf '%%!PS\n/Times-Roman findfont 12 scalefont setfont 72 72 moveto (%s) show showpage\n' "$name" \
    >"$work/$name.ps"
  in_run "$run" lp -t "$name" "$work/$name.ps" >/dev/null || return 1
  for i in $(seq 1 200); do
    compgen -G "$dir/*$name*.pdf" >/dev/null && return 0
    sleep 0.1
  done
  return 1
}
pdfs() { compgen -G "$(value "$1" ORR_CUPS_PDF_DIR)/*$2*.pdf" >/dev/null; }

prints a pageOfA || fail "run a's page did not reach its folder"
prints b pageOfB || fail "run b's page did not reach its folder"
! pdfs a pageOfB || fail "run b's page landed in run a's folder"
! pdfs b pageOfA || fail "run a's page landed in run b's folder"

# Stopping a leaves b printing; a's folder and queue settings go.
root_a=$(value a ORR_CUPS_ROOT)
sock_a=$(value a CUPS_SERVER)
queue_a=$(in_run a lpstat -d | sed 's/.*: //')
in_run a "$script" stop || fail "run a's stop failed"
: >"$work/a.env"
[[ "$(CUPS_SERVER=$sock_a lpstat -r 2>/dev/null)" != *"scheduler is running"* ]] ||
  fail "run a's scheduler still runs after its stop"
running b || fail "stopping run a stopped run b's scheduler"
prints b againOfB || fail "run b no longer prints after run a stopped"
[ ! -e "$root_a" ] || fail "run a's folder $root_a is left behind"
[ ! -e "/etc/cups/cups-pdf-$queue_a.conf" ] || fail "run a's queue settings are left behind"

[ "$failures" -eq 0 ] && echo "two runs kept apart"
[ "$failures" -eq 0 ]
