# The checks' fixture tests share these: run the check named by $check on a tree and count
# what came out as expected. Sourced, not run.
failures=0
passed=0

expect() { # name, expected exit, expected text (empty: none), tree
    local name="$1" want="$2" text="$3" tree="$4" out rc
    out=$(bash "$check" "$tree" 2>&1)
    rc=$?
    if [ "$rc" -ne "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<<"$out"; }; then
        echo "FAIL $name: exit $rc (wanted $want), output:"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
        passed=$((passed + 1))
    fi
}

expect_all() { # name, expected exit, tree, expected lines...: every line must show
    local name="$1" want="$2" tree="$3" out rc text missing=""
    shift 3
    out=$(bash "$check" "$tree" 2>&1)
    rc=$?
    for text in "$@"; do
        grep -qxF -- "$text" <<<"$out" || missing+="    $text"$'\n'
    done
    if [ "$rc" -ne "$want" ] || [ -n "$missing" ]; then
        echo "FAIL $name: exit $rc (wanted $want), missing:"
        printf '%s' "$missing"
        echo "output:"
        echo "$out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
        passed=$((passed + 1))
    fi
}

# The closing line, and the status of the whole test.
finish() {
    echo "$passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}
