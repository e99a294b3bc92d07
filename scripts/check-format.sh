#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out by the committed .clang-format
# (with Debian 12's clang-format 14: other versions break some lines differently). Installs
# clang-format when it is missing; lists the files that differ and exits non-zero then.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang-format
fi

unformatted=()
while IFS= read -r -d '' file; do
    clang-format --style=file "$file" | cmp -s - "$file" || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#unformatted[@]} -gt 0 ]; then
    echo "not formatted by .clang-format (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "all $(git ls-files -- '*.cpp' '*.h' | wc -l) C++ files formatted"
