#!/bin/sh
# Runs a command with a fresh, unlocked keyring on the private session bus it
# is started on (dbus-run-session -- with-keyring.sh COMMAND...). The keyring
# lives in a temp home that is removed afterwards; the daemon ends with the bus.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/share" XDG_RUNTIME_DIR="$home/runtime"
# An unencrypted "login" keyring as the default collection, so writes need no
# prompt, and the daemon unlocked with the empty password piped in.
mkdir -p "$XDG_DATA_HOME/keyrings"
printf 'login' >"$XDG_DATA_HOME/keyrings/default"
printf '[keyring]\ndisplay-name=login\nctime=0\nmtime=0\nlock-on-idle=false\nlock-after=false\n' \
  >"$XDG_DATA_HOME/keyrings/login.keyring"
printf '' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
TARN_KEYRING_SESSION=1 "$@"
