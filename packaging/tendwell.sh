#!/bin/sh
# Starts the installed client with the system's settings unless others are given.
for a in "$@"; do case "$a" in --settings*) exec /usr/lib/tendwell/Tendwell "$@";; esac; done
exec /usr/lib/tendwell/Tendwell --settings /etc/tendwell/settings.ini "$@"
