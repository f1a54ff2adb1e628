# Sourced by the program tests: check runs a command and compares its exit status and output.
failures=0
check() { # name, expected status, expected text, then the command
    local name="$1" status="$2" text="$3"
    shift 3
    local output actual
    output=$("$@" 2>&1)
    actual=$?
    if [ "$actual" -ne "$status" ] || [[ "$output" != *"$text"* ]]; then
        echo "FAILED: $name: status $actual, output: $output"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}
