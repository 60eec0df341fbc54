#!/usr/bin/env bash
# The layer check on small planted trees: each case writes one file with one include and says
# whether the check must pass.
set -uo pipefail
check="$(dirname "$0")/../../tools/check-layers.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
n=0
# file | include | expected (pass/fail)
while IFS='|' read -r file include expected; do
  tree="$tmp/case$((++n))"
  mkdir -p "$tree/$(dirname "$file")" "$tree/platform/db"
  : >"$tree/platform/db/Dataset.h"
  printf '#include <QString>\n#include "%s"\n' "$include" >"$tree/$file"
  out="$("$check" "$tree" 2>&1)"
  rc=$?
  if { [ "$expected" = pass ] && [ $rc -ne 0 ]; } || { [ "$expected" = fail ] && [ $rc -eq 0 ]; }; then
    echo "FAILED: $file including $include should $expected; the check said (rc $rc): $out"
    failures=$((failures + 1))
  elif [ "$expected" = fail ] && ! grep -q "^$file:2: " <<<"$out"; then
    echo "FAILED: the refusal of $file does not name the file and line: $out"
    failures=$((failures + 1))
  fi
done <<'CASES'
core/Lookups.cpp|platform/db/Dataset.h|pass
app/forms/formMain.cpp|invoices/formFatura.h|pass
boom/formBOOM.cpp|onbeyanname/formOnBeyanname.h|pass
core/Lookups.cpp|core/TextHelpers.h|pass
core/Lookups.cpp|Local.h|pass
core/Lookups.cpp|app/forms/formMain.h|fail
platform/ui/Ui.h|core/TDM1.h|fail
invoices/formFatura.cpp|onbeyanname/formOnBeyanname.h|fail
messaging/PartnerServisGonderim.cpp|invoices/formFatura.h|fail
partnerdocs/WoIn.cpp|exchangedocs/Paket.h|fail
onbeyanname/formOnBeyanname.cpp|boom/formBOOM.h|fail
CASES
if ! "$check" "$tmp/no-such-folder" >/dev/null 2>&1; then :; else
  echo "FAILED: a missing folder passed"
  failures=$((failures + 1))
fi
[ $failures -eq 0 ] && echo "layer check cases passed"
exit $((failures > 0))
