#!/usr/bin/env bash
# Formats every source file; with --check it only reports.
source "$(dirname "$0")/common.sh"
install_packages
mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
