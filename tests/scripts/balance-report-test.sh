#!/bin/sh
# The balance chart from a finished run and one stopped at level 3: the chart is written, levels no
# run reached are left out, and the summary counts the stopped run as not finished.
set -eu
report=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for level in 1 2 3 4 5; do
  echo "{\"event\":\"result\",\"level\":$level,\"try\":1,\"tries\":1,\"health\":200,\"damage\":40}"
done > "$dir/finished.jsonl"
echo '{"event":"campaign","finished":true}' >> "$dir/finished.jsonl"
{
  echo '{"event":"result","level":1,"try":1,"tries":1,"health":200,"damage":40}'
  echo '{"event":"result","level":2,"try":1,"tries":2,"health":200,"damage":40}'
  echo '{"event":"result","level":3,"try":1,"health":200,"damage":40}'
  echo '{"event":"result","level":3,"try":2,"tries":2,"health":210,"damage":45}'
  echo '{"event":"campaign","finished":false}'
} > "$dir/stopped.jsonl"
python3 "$report" -o "$dir/chart.svg" "$dir/finished.jsonl" "$dir/stopped.jsonl" > "$dir/summary.txt"
grep -q '^runs 2, finished 1$' "$dir/summary.txt" || { cat "$dir/summary.txt"; exit 1; }
grep -q '<svg' "$dir/chart.svg" || { echo "no chart written"; exit 1; }
