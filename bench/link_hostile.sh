#!/usr/bin/env bash
# Measures the release program's single-instance link against a hostile local peer, under a virtual display
# with a private home. Each row is one run: the program starts as the first copy; once its start-up has ended,
# a peer connects to its link socket, sends the row's bytes and holds its connection open. For 15 s (or until
# the program passes 2 GB, when it is stopped) the program's resident memory is sampled every 200 ms, and the
# time until the program closes the peer's connection is noted. Then, while the peer still holds on, a second
# start with a theme file is made: it must end by itself, and the running copy must open the file (its
# window's title names it).
#   oversized   the connect code and a topic length of 0xFFFFFFF0, nothing after them (5 bytes)
#   stalled     the connect code and the first two bytes of a topic length, then nothing
# PROGRAM names another program (the default: build/bin/vellumo); the theme to hand over is saved by the
# end-to-end driver beside it.
# Targets: peak resident memory under 300 MB; the peer's connection closed within 6 s; the second start ended
# within 10 s with the file open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${PROGRAM:-$root/build/bin/vellumo}
driver=$(dirname "$program")/vellumo_driver
[ -x "$program" ] || { echo "missing $program: build the project first" >&2; exit 1; }
[ -x "$driver" ] || { echo "missing $driver: build the project first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "missing xvfb-run" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
config() { mkdir -p "$work/home/.config/vellumo"; printf '[Default]\nPhoneID=19\nStartupMode=2\n' > "$1"; }
conf=$work/home/.config/vellumo/vellumo.conf

config "$conf"
printf 'saveas %s\nquit\n' "$work/handed.thm" > "$work/save.txt"
HOME="$work/home" XDG_CONFIG_HOME= xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$work/save.txt" \
    "$work/save.log" -r >/dev/null 2>&1 || true
[ -s "$work/handed.thm" ] || { echo "could not save the theme to hand over" >&2; exit 1; }

# The peer: connects, sends its bytes, samples the program's memory and watches its connection; then tells the
# shell that the second start may come and holds on while it runs.
cat > "$work/peer.py" <<'EOF'
import socket, sys, time
path, pid, work, message = sys.argv[1], int(sys.argv[2]), sys.argv[3], bytes.fromhex(sys.argv[4])
def rss_kb():
    try:
        for line in open(f"/proc/{pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        pass
    return 0
before = peak = rss_kb()
peer = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
peer.connect(path)
sent = time.monotonic()
peer.sendall(message)
peer.setblocking(False)
closed = stopped = None
while time.monotonic() - sent < 15 and closed is None:
    peak = max(peak, rss_kb())
    try:
        if peer.recv(64) == b"":
            closed = time.monotonic() - sent
    except BlockingIOError:
        pass
    if peak > 2 * 1024 * 1024:
        stopped = time.monotonic() - sent
        break
    time.sleep(0.2)
print(f"  resident before the message {before} kB, peak {peak} kB" +
      (f" (over 2 GB after {stopped:.1f} s: stopped)" if stopped else ""))
print("  the peer's connection closed by the program after " +
      (f"{closed:.2f} s" if closed is not None else "no close within the run"))
open(f"{work}/stopped", "w").write("1" if stopped else "0")
open(f"{work}/peer-ready", "w").write("")
time.sleep(12)
EOF

cat > "$work/row.sh" <<'EOF'
set -u
work=$1 program=$2 message=$3
conf=$work/home/.config/vellumo/vellumo.conf
export HOME=$work/home XDG_CONFIG_HOME=
"$program" >/dev/null 2>&1 &
first=$!
for _ in $(seq 600); do grep -q '^FinishedInitialization=1' "$conf" 2>/dev/null && break; sleep 0.1; done
port=$(sed -n 's/^PortConnection=//p' "$conf")
python3 "$work/peer.py" "$work/home/.config/vellumo/link/$port" "$first" "$work" "$message" &
peer=$!
for _ in $(seq 600); do [ -e "$work/peer-ready" ] && break; sleep 0.1; done
if [ "$(cat "$work/stopped")" = 1 ]; then
    kill -9 "$first" 2>/dev/null
    echo "  second start: not made (the program was stopped)"
else
    start=$(date +%s%N)
    timeout 60 "$program" "$work/handed.thm" >/dev/null 2>&1
    rc=$?
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    opened=no
    for _ in $(seq 100); do
        xwininfo -root -tree 2>/dev/null | grep -q '"Morvane Vellumo - handed.thm' && { opened=yes; break; }
        sleep 0.1
    done
    echo "  second start: ended with $rc after $took ms; the running copy opened the file: $opened"
    kill "$first" 2>/dev/null
fi
kill "$peer" 2>/dev/null
wait 2>/dev/null
EOF

for row in "oversized 0af0ffffff" "stalled 0a0700"; do
    set -- $row
    echo "$1:"
    rm -f "$work/peer-ready" "$work/stopped"
    config "$conf"
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/row.sh" "$work" "$program" "$2"
done
