# The phase runner of test.sh; source this file.
#   phase NAME [--after OTHER] COMMAND...
# runs COMMAND (a function may hold several steps: the first failing step
# ends it) and records whether it passed. A phase named after --after is
# skipped when OTHER did not pass, as its tests would run a stale or missing
# build. A failed phase never stops the phases that follow; phase_summary
# lists every result and returns non-zero if any phase did not pass.

declare -A phase_result=()
phase_lines=()

phase() {
  local name=$1 after=""
  shift
  if [ "${1:-}" = --after ]; then
    after=$2
    shift 2
  fi
  if [ -n "$after" ] && [ "${phase_result[$after]:-}" != passed ]; then
    phase_result[$name]=skipped
    phase_lines+=("$(printf '%-8s %-24s (%s did not pass)' SKIPPED "$name" "$after")")
    echo "==== $name: skipped, $after did not pass"
    return 0
  fi
  echo "==== $name"
  local start=$SECONDS status errexit=${-//[^e]/}
  # A subshell of its own with errexit, run as a plain statement: inside a
  # condition (if, ||) bash would ignore errexit for the whole phase.
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  [ -z "$errexit" ] || set -e
  local took=$((SECONDS - start)) verdict=PASSED
  phase_result[$name]=passed
  if [ "$status" -ne 0 ]; then
    verdict=FAILED
    phase_result[$name]=failed
  fi
  phase_lines+=("$(printf '%-8s %-24s %4d s' "$verdict" "$name" "$took")")
  echo "==== $name: $verdict after $took s"
}

phase_summary() {
  local line failures=0
  echo
  echo "==== Phases"
  for line in "${phase_lines[@]}"; do
    echo "$line"
    [[ $line == PASSED* ]] || failures=$((failures + 1))
  done
  if [ "$failures" -ne 0 ]; then
    echo "==== $failures of ${#phase_lines[@]} phases did not pass"
    return 1
  fi
  echo "==== All ${#phase_lines[@]} phases passed"
}
