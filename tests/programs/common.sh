# Shared by the tests in this folder, whose one argument is the folder of the programs.
set -euo pipefail
bin=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# fails STATUS TEXT COMMAND...: the command ends with that status and one line on stderr, which holds the text.
fails() {
    local wanted=$1 text=$2 status=0
    shift 2
    "$@" >/dev/null 2>stderr || status=$?
    [ "$status" = "$wanted" ] && [ "$(wc -l <stderr)" = 1 ] && grep -qF -- "$text" stderr ||
        fail "$* gave status $status and: $(cat stderr)"
}

# eventually DESCRIPTION COMMAND...: waits for the command to succeed; a failure quotes the file `log`.
eventually() {
    local description=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "never saw $description; the log ends: $(tail -5 log)"
        sleep 0.1
    done
}
