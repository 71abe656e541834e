#!/usr/bin/env bash
# Builds and runs every test, with no display and no audio device.
# Usage: scripts/test.sh [--sanitize] [ctest options]
source "$(dirname "$0")/common.sh"
preset=release
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  shift
fi
build $preset
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset $preset --parallel "$(nproc)" "$@"
