#!/usr/bin/env bash
# Fails when a source file includes a folder of a layer above its own. The layers, lowest first:
#   platform < core < partnerdocs, exchangedocs < messaging < invoices < onbeyanname < boom < app
# partnerdocs and exchangedocs stand side by side: neither includes the other.
# Usage: tools/check-layers.sh [source root, default src/ beside this script]
set -euo pipefail
root="${1:-$(dirname "$0")/../src}"
if [ ! -d "$root" ]; then
  echo "check-layers: no folder $root" >&2
  exit 2
fi
find "$root" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 | sort -z |
  xargs -0 awk -v root="$root" '
    BEGIN {
      rank["platform"] = 0; rank["core"] = 1; rank["partnerdocs"] = 2; rank["exchangedocs"] = 2
      rank["messaging"] = 3; rank["invoices"] = 4; rank["onbeyanname"] = 5; rank["boom"] = 6
      rank["app"] = 7
      bad = 0
    }
    FNR == 1 {
      rel = substr(FILENAME, length(root) + 1)
      sub(/^\/+/, "", rel)
      own = rel
      sub(/\/.*/, "", own)
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      if (!(own in rank))
        next
      inc = $0
      sub(/^[^"]*"/, "", inc)
      sub(/".*/, "", inc)
      if (inc !~ /\//)
        next
      layer = inc
      sub(/\/.*/, "", layer)
      if (!(layer in rank) || layer == own)
        next
      if (rank[layer] >= rank[own]) {
        printf "%s:%d: %s (%s) includes %s (%s)\n", rel, FNR, own, "layer " rank[own], inc, "layer " rank[layer]
        bad = 1
      }
    }
    END { exit bad }
  ' && echo "check-layers: every include goes down"
