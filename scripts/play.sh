#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
source "$(dirname "$0")/common.sh"
build release inkwhirl
exec build/bin/inkwhirl
