#!/bin/sh
# Prepares a demo directory for KINSCOPE: the supplied KINSCOPE.CFN and KINSCOPE.HLP, the
# sample family in paf/, the 1600-person database in large/ and an output directory out/.
# Usage: tools/make_demo.sh BUILD_DIR DEMO_DIR
#
# A new KINSCOPE.CFN gets the demo paths in records 1 and 2 and the default colours in
# record 3, so KINSCOPE starts at the path confirmation. Run again, it keeps records 1-3 of
# the existing file (the user's paths and colours) and refreshes the screen texts; the two
# databases are always rebuilt.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR DEMO_DIR" >&2
    exit 2
fi
BUILD_DIR=$1
DEMO_DIR=$2
SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd -P)
CFN_RECORD=79
SETTINGS_RECORDS=3
LARGE_SIZE=1600

BUILD_ABS=$(cd "$BUILD_DIR" && pwd -P)
GEDCOM2PAF=$BUILD_ABS/gedcom2paf
for needed in "$GEDCOM2PAF" "$BUILD_ABS/data/KINSCOPE.CFN" "$BUILD_ABS/data/KINSCOPE.HLP"; do
    if [ ! -e "$needed" ]; then
        echo "$0: $needed is missing: build first (make build)" >&2
        exit 1
    fi
done

mkdir -p "$DEMO_DIR/paf" "$DEMO_DIR/large" "$DEMO_DIR/out"
DEMO_ABS=$(cd "$DEMO_DIR" && pwd -P)
# KINSCOPE reads a path up to its first blank.
case "$DEMO_ABS" in
    *" "*)
        echo "$0: the demo directory must not contain blanks: $DEMO_ABS" >&2
        exit 1
        ;;
esac

# One 79-byte record, blank-padded: put_record FILE NUMBER TEXT
put_record() {
    printf "%-${CFN_RECORD}.${CFN_RECORD}s" "$3" |
        dd of="$1" bs=$CFN_RECORD seek=$(($2 - 1)) conv=notrunc status=none
}

CFN=$DEMO_ABS/KINSCOPE.CFN
NEW_CFN=$DEMO_ABS/.KINSCOPE.CFN.new
cp "$BUILD_ABS/data/KINSCOPE.CFN" "$NEW_CFN"
if [ -f "$CFN" ]; then
    dd if="$CFN" bs=$CFN_RECORD count=$SETTINGS_RECORDS status=none |
        dd of="$NEW_CFN" bs=$CFN_RECORD conv=notrunc status=none
else
    put_record "$NEW_CFN" 1 "$DEMO_ABS/paf/"
    put_record "$NEW_CFN" 2 "$DEMO_ABS/out/"
    put_record "$NEW_CFN" 3 " 14, 0, 2"
fi
mv "$NEW_CFN" "$CFN"
cp "$BUILD_ABS/data/KINSCOPE.HLP" "$DEMO_ABS/KINSCOPE.HLP"

"$GEDCOM2PAF" --force "$SOURCE_DIR/data/sample/family.ged" "$DEMO_ABS/paf" >"$DEMO_ABS/paf/build.txt"
"$GEDCOM2PAF" --generate $LARGE_SIZE "$DEMO_ABS/large/large.ged"
"$GEDCOM2PAF" --force "$DEMO_ABS/large/large.ged" "$DEMO_ABS/large" >"$DEMO_ABS/large/build.txt"
echo "demo ready in $DEMO_ABS (sample family in paf/, $LARGE_SIZE people in large/)"
