#!/bin/sh
# Starts the installed client with the system's settings unless others are given.
prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
if [ "$prefix" = /usr ]; then settings=/etc/tendwell/settings.ini; else settings=$prefix/etc/tendwell/settings.ini; fi
for a in "$@"; do case "$a" in --settings*) exec "$prefix/lib/tendwell/Tendwell" "$@";; esac; done
exec "$prefix/lib/tendwell/Tendwell" --settings "$settings" "$@"
