#!/usr/bin/env bash
# Measures frames, world building and start-up. Options go to Google Benchmark.
source "$(dirname "$0")/common.sh"
build release bench
exec build/bin/bench "$@"
