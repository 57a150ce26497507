#!/bin/bash
# tools/setup.sh as a user who is not root runs it, with stand-ins for sudo
# (which drops the caller's variables, as the real one does), dpkg-query
# (nothing installed) and apt-get (records what it was given):
# - apt-get update finding the lock held is tried again, and the install
#   then runs without questions and waits for the lock;
# - any other failure of apt-get update ends the set-up at once.
# Usage: check_setup_script.sh <repository root>
set -u
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fakes=$scratch/bin
mkdir -p "$fakes"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

fake() {
    printf '#!/bin/bash\n%s\n' "$2" >"$fakes/$1"
    chmod +x "$fakes/$1"
}
fake id '[ "$1" = -u ] && echo 1000'
fake sudo 'exec env -i PATH="$PATH" "$@"'
fake dpkg-query 'exit 1'
fake sleep ':'
# The update answers are read one a line from $scratch/updates: "lock",
# "network" or "ok".
fake apt-get "
echo \"\${DEBIAN_FRONTEND:-(unset)} \$*\" >>'$scratch/apt.log'
[ \"\$1\" = update ] || exit 0
answer=\$(head -n 1 '$scratch/updates'); sed -i 1d '$scratch/updates'
case \$answer in
  lock) echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (packagekitd)' >&2; exit 100 ;;
  network) echo 'E: Failed to fetch' >&2; exit 100 ;;
esac"

run_setup() {
    printf '%s\n' "$@" >"$scratch/updates"
    : >"$scratch/apt.log"
    PATH=$fakes:$PATH "$root/tools/setup.sh" >"$scratch/out.log" 2>&1
}

if ! run_setup lock lock ok; then
    fail "set-up failed while the lock was held for a while:"
    cat "$scratch/out.log"
fi
[ "$(grep -c ' update' "$scratch/apt.log")" -eq 3 ] || fail "apt-get update was not tried until the lock was free"
grep -q '^noninteractive install .*-o DPkg::Lock::Timeout=' "$scratch/apt.log" ||
    fail "the install did not get DEBIAN_FRONTEND=noninteractive through sudo and a lock timeout"

run_setup network ok && fail "set-up passed after apt-get update failed"
[ "$(grep -c ' update' "$scratch/apt.log")" -eq 1 ] || fail "a failed update other than a held lock was tried again"
grep -q ' install' "$scratch/apt.log" && fail "installed after a failed update"

if [ "$failures" -ne 0 ]; then
    echo "--- apt-get calls of the last run:"
    cat "$scratch/apt.log"
    exit 1
fi
echo "ok: set-up waits for the package lock and passes its settings through sudo"
