#!/bin/sh
# Runs every fuzz harness of BUILD_DIR side by side: for SECONDS seconds each from the seed
# corpus under fuzz/corpus, or with SECONDS 0 once over that corpus only (a regression run).
# New inputs a run finds go to BUILD_DIR/corpus, crashing ones to BUILD_DIR/artifacts; any
# crash, sanitizer report, leak or hang fails the run.
set -u
BUILD_DIR=$1
SECONDS_EACH=$2
FUZZERS="database gedcom key_decoder configuration help folder_names"
FUZZERS="$FUZZERS sort_store report_file"
SEEDS=$(dirname "$0")/corpus
HANG_SECONDS=10
# A regression run keeps its own logs, so it can run beside a long one.
LOG_SUFFIX=""
[ "$SECONDS_EACH" -gt 0 ] || LOG_SUFFIX="-regress"

mkdir -p "$BUILD_DIR/logs" "$BUILD_DIR/artifacts"
for name in $FUZZERS; do
  if [ "$SECONDS_EACH" -gt 0 ]; then
    mkdir -p "$BUILD_DIR/corpus/$name"
    set -- -max_total_time="$SECONDS_EACH" "$BUILD_DIR/corpus/$name" "$SEEDS/$name"
  else
    set -- -runs=0 "$SEEDS/$name"
  fi
  "$BUILD_DIR/fuzz/${name}_fuzzer" -timeout="$HANG_SECONDS" \
    -artifact_prefix="$BUILD_DIR/artifacts/$name-" "$@" >"$BUILD_DIR/logs/$name$LOG_SUFFIX.log" 2>&1 &
  eval "pid_$name=$!"
done

status=0
for name in $FUZZERS; do
  if wait "$(eval echo "\$pid_$name")"; then
    echo "$name: $(grep -aE '^(Done|#[0-9]+)' "$BUILD_DIR/logs/$name$LOG_SUFFIX.log" | tail -n 1)"
  else
    echo "$name: FAILED (log $BUILD_DIR/logs/$name$LOG_SUFFIX.log)"
    tail -n 60 "$BUILD_DIR/logs/$name$LOG_SUFFIX.log"
    status=1
  fi
done
exit $status
