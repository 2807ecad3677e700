#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the main job on a fresh simulated Mac:
# the local service starts, then silent configures and restores in managed and native mode run
# as an administrator would run them, and each step prints what happened.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

ostrelle=build/Ostrelle.app/Contents/MacOS/Ostrelle
export OSTRELLE_HOST_ROOT
OSTRELLE_HOST_ROOT=$(mktemp -d /tmp/ostrelle-main.XXXXXX)
service_log=$OSTRELLE_HOST_ROOT/service.out

step() { printf '\n==> %s\n' "$*"; }
# What an administrator would ask the Mac: the Wi-Fi service's DNS servers and the daemon's state.
dns_servers() { build/hostsim/bin/networksetup -getdnsservers Wi-Fi | paste -sd ' '; }
daemon_state() { build/Ostrelle.app/Contents/Resources/ostrd-darwin service status || true; }

step "A fresh simulated Mac in $OSTRELLE_HOST_ROOT"
build/bin/hostsim init
echo "DNS servers: $(dns_servers)"

step "Starting the local service"
build/bin/ostrelle-service "$OSTRELLE_HOST_ROOT" >"$service_log" 2>&1 &
service_pid=$!
trap 'kill $service_pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q '^ready' "$service_log" 2>/dev/null && break
  kill -0 $service_pid 2>/dev/null || { cat "$service_log"; exit 1; }
  sleep 0.1
done
head -n 1 "$service_log"

step "Ostrelle --silent --id abc123 --protocol managed"
status=0; "$ostrelle" --silent --id abc123 --protocol managed || status=$?
echo "exit status $status; daemon: $(daemon_state); DNS servers: $(dns_servers)"

step "Ostrelle --silent --id abc123 (again)"
status=0; "$ostrelle" --silent --id abc123 || status=$?
echo "exit status $status"

step "Ostrelle --silent --restore"
status=0; "$ostrelle" --silent --restore || status=$?
echo "exit status $status; daemon: $(daemon_state); DNS servers: $(dns_servers)"

step "Ostrelle --silent --id abc123 --protocol native (the simulated user installs the profile)"
status=0; "$ostrelle" --silent --id abc123 --protocol native || status=$?
echo "exit status $status; installed profiles:"
build/hostsim/bin/profiles show

step "Ostrelle --silent --restore"
status=0; "$ostrelle" --silent --restore || status=$?
echo "exit status $status"
build/hostsim/bin/profiles show

step "The program's log of the last run"
find "$OSTRELLE_HOST_ROOT" -name ostrelle.log -exec cat {} +
