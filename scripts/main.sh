#!/usr/bin/env bash
# Installs what the project needs, builds it and runs the main job on a fresh simulated Mac:
# the local service starts, then a silent configure in managed mode and a silent restore run as
# an administrator would run them, and each step prints what happened.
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
dns_servers() { build/bin/hostsim show | python3 -c \
  'import json,sys; m=json.load(sys.stdin); print("; ".join(f"{s[\"name\"]}: {s[\"dns\"] or \"(from DHCP)\"}" for s in m["services"]))'; }
daemon_state() { build/bin/hostsim show | python3 -c \
  'import json,sys; d=json.load(sys.stdin)["daemon"]; print("running" if d["running"] else "stopped", d["resolverId"])'; }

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

step "The program's log"
find "$OSTRELLE_HOST_ROOT" -name ostrelle.log -exec cat {} +
