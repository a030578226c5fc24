#!/usr/bin/env bash
# layers.sh SOURCE_FOLDER LAYER...
# The linker catches a call into a later layer; this catches the includes that it cannot see.
set -u
cd "$1" && shift || exit 1

status=0
forbidden_qt='<Q|'
while [ $# -gt 1 ]; do
    layer=$1 && shift
    [ "$layer" = platform ] && forbidden_qt=
    later=$(IFS='|' && echo "$*")
    grep -rsnE "#include ($forbidden_qt\"($later)/)" "$layer" && status=1
done
exit $status
