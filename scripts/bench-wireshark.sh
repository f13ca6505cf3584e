#!/usr/bin/env bash
# Measures tshark reading a capture of 100 000 messages (one per TCP segment,
# the program's example requests and their answers) with the plugin, against
# tshark reading the same capture with Wireshark's own JSON dissector alone
# (the port decoded as JSON, no plugin). Best of three runs each, for the
# packet list (tshark -r) and the full tree (tshark -r -V).
#
#   scripts/bench-wireshark.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh tshark libwireshark-dev libglib2.0-dev util-linux
count=${1:-100000}
build=build/wireshark-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_WIRESHARK=ON >/dev/null
cmake --build "$build" >/dev/null
release=$(pkg-config --modversion wireshark | cut -d. -f1,2)
work=$PWD/$build/bench
rm -rf "$work" && mkdir -p "$work/with/.local/lib/wireshark/plugins/$release/epan" "$work/without"
cp "$build/wireshark/plugins/$release/epan/velmora.so" "$work/with/.local/lib/wireshark/plugins/$release/epan/"
# Requests and answers of every example the program lists.
"$build/bin/velmora" list --format json | /usr/bin/python3 -c '
import json, sys
for c in json.load(sys.stdin)["commands"]:
    for cell in c["cells"]:
        if "example" in cell and cell["type"] in ("request", "response"):
            print(json.dumps(cell["example"], separators=(",", ":")))' >"$work/documents.jsonl"
/usr/bin/python3 bench/wireshark/capture.py "$work/documents.jsonl" "$count" "$work/capture.pcap"
chmod -R a+rX "$work"
as=()
[ "$(id -u)" -eq 0 ] && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
best() {  # best of three, in seconds
  local home=$1 b='' t s e
  shift
  for _ in 1 2 3; do
    s=$(date +%s.%N)
    "${as[@]}" env HOME="$home" tshark "$@" >/dev/null 2>&1
    e=$(date +%s.%N)
    t=$(echo "$e - $s" | bc -l)
    if [ -z "$b" ] || (($(echo "$t < $b" | bc -l))); then b=$t; fi
  done
  printf '%.2f' "$b"
}
n=$("${as[@]}" env HOME="$work/with" tshark -r "$work/capture.pcap" -Y velmora -T fields -e velmora.seqno 2>/dev/null | wc -l)
[ "$n" -eq "$count" ] || { echo "bench-wireshark: the plugin shows $n messages of $count" >&2; exit 1; }
echo "bench-wireshark: $count messages, $(stat -c %s "$work/capture.pcap") bytes of capture"
for mode in list tree; do
  extra=()
  [ "$mode" = tree ] && extra=(-V)
  json=$(best "$work/without" -r "$work/capture.pcap" -d tcp.port==5000,json "${extra[@]}")
  plugin=$(best "$work/with" -r "$work/capture.pcap" "${extra[@]}")
  echo "  $mode: plugin $plugin s, JSON dissector alone $json s, ratio $(echo "scale=2; $plugin / $json" | bc -l)"
done
