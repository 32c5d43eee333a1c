#!/usr/bin/env bash
# Runs the whole-program measurements and the locator benchmark on this
# machine and prints one table, each figure with the command that gave it.
# BENCH_IDLE_SECONDS (60) and BENCH_CONTACTS (600) shorten a trial run.
set -euo pipefail

build=${1:?usage: bench/run.sh BUILD_DIRECTORY}
probe="$build/bench/trafilog_probe"
program="$build/trafilog"
runs="$build/bench-runs"
idle_seconds=${BENCH_IDLE_SECONDS:-60}
contacts=${BENCH_CONTACTS:-600}
rm -rf "$runs"
mkdir -p "$runs"

# measure NAME COMMAND...: runs the command, keeps its output and its text.
measure() {
  local name=$1
  shift
  echo "$*" >"$runs/$name.cmd"
  if ! "$@" >"$runs/$name.out" 2>"$runs/$name.err"; then
    echo "bench: '$*' failed:" >&2
    cat "$runs/$name.err" >&2
    exit 1
  fi
}

value() { awk -v key="$2" '$1 == key { print $2 }' "$runs/$1.out"; }
command_of() { cat "$runs/$1.cmd"; }
have_strace() { command -v strace >/dev/null; }

echo "Measuring on $(nproc) cores, $(uname -sr); data drive $runs on $(df -P "$runs" | awk 'NR == 2 { print $1 }')." >&2
echo "Idle screens for ${idle_seconds} s each (side by side), then $contacts contacts..." >&2

# The idle screens run side by side: each is its own program, asleep.
pids=()
for screen in menu timezone index; do
  measure "idle-$screen" "$probe" "$program" "$runs/idle-$screen" idle "$screen" "$idle_seconds" &
  pids+=($!)
  if have_strace; then
    measure "strace-$screen" "$probe" "$program" "$runs/strace-$screen" idle-strace "$screen" "$idle_seconds" &
    pids+=($!)
  fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

measure store "$probe" "$program" "$runs/store" store "$contacts"
if have_strace; then measure store-strace "$probe" "$program" "$runs/store-strace" store-strace "$contacts"; fi
measure startup "$probe" "$program" "$runs/startup" startup 50
measure locator "$build/bench/bench_locator" --benchmark_format=csv

locator_ms() { awk -F, -v name="\"$1\"" '$1 == name { printf "%.1f", $3 }' "$runs/locator.out"; }

# verdict FIGURE OPERATOR LIMIT: "met" or "missed".
verdict() { awk -v x="$1" -v op="$2" -v limit="$3" 'BEGIN {
  ok = (op == "<" && x < limit) || (op == "<=" && x <= limit)
  print (x == "" ? "not measured" : ok ? "met" : "missed") }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.3f ms", us / 1000 }'; }

row() { printf '| %s | %s | %s | %s | `%s` |\n' "$1" "$2" "$3" "$4" "$5"; }

echo
echo "| Measurement | Figure | Goal | Result | Command |"
echo "|---|---|---|---|---|"
for screen in menu timezone index; do
  case $screen in
    menu) label="main menu" ;;
    timezone) label="time-zone question" ;;
    index) label="index" ;;
  esac
  run="idle-$screen"
  cpu=$(value "$run" idle_cpu_percent_schedstat)
  row "Idle CPU, $label, ${idle_seconds} s" \
    "$(value "$run" idle_cpu_percent_stat) % of one core by utime+stime (10 ms ticks); $cpu % by schedstat" \
    "< 0.05 %" "$(verdict "$cpu" "<" 0.05)" "$(command_of "$run")"
  wakeups=$(value "$run" idle_wakeups_per_second)
  row "Wakeups a second, $label" \
    "$wakeups (sleeps counted by voluntary_ctxt_switches; $(value "$run" idle_preempted_per_second)/s preempted)" \
    "<= 1" "$(verdict "$wakeups" "<=" 1.05)" "$(command_of "$run")"
  if have_strace; then
    traced="strace-$screen"
    blocking=$(value "$traced" strace_blocking_waits_per_second)
    row "Waits a second by strace, $label" \
      "$blocking that can sleep; $(value "$traced" strace_wait_calls_per_second) poll/select calls in all" \
      "<= 1" "$(verdict "$blocking" "<=" 1.05)" "$(command_of "$traced")"
  fi
  bytes=$(value "$run" idle_bytes_per_second)
  row "Bytes to the terminal per idle second, $label (TERM=xterm-256color)" \
    "$bytes, in $(value "$run" idle_updates_per_second) screen updates a second" "<= 12" \
    "$(verdict "$bytes" "<=" 12)" "$(command_of "$run")"
done

store=$(value store store_median_us)
floor=$(awk -v a="$(value store floor_before_median_us)" -v b="$(value store floor_after_median_us)" \
  'BEGIN { printf "%.1f", (a + b) / 2 }')
ratio=$(awk -v s="$store" -v f="$floor" 'BEGIN { printf "%.2f", s / f }')
paced=$(value store floor_paced_median_us)
row "Store: \"S\" to the record synced and the next call question on screen, $contacts contacts" \
  "median $(ms "$store"), p99 $(ms "$(value store store_p99_us)"); ${ratio} x the floor, $(awk -v s="$store" -v f="$paced" 'BEGIN { printf "%.2f", s / f }') x the paced floor" \
  "median <= 1.5 x floor" "$(verdict "$ratio" "<=" 1.5)" "$(command_of store)"
row "Disk floor: 37-byte append + fdatasync, same directory, before / after the contest" \
  "median $(ms "$(value store floor_before_median_us)") / $(ms "$(value store floor_after_median_us)"), p99 $(ms "$(value store floor_before_p99_us)") / $(ms "$(value store floor_after_p99_us)")" \
  "-" "-" "$(command_of store)"
row "Disk floor paced like the contacts (one append every $(ms "$(value store contact_interval_us)"))" \
  "median $(ms "$paced"), p99 $(ms "$(value store floor_paced_p99_us)")" "-" "-" "$(command_of store)"
row "Store: \"S\" to the record's bytes in the file (before its sync)" \
  "median $(ms "$(value store store_to_file_median_us)"), p99 $(ms "$(value store store_to_file_p99_us)")" \
  "-" "-" "$(command_of store)"
missing=$(value store store_records_missing_at_prompt)
row "Records not in the file when the next call question came" "$missing of $contacts" "0" \
  "$(verdict "$missing" "<=" 0)" "$(command_of store)"
if have_strace; then
  row "fdatasync inside the program, timed by strace -T (that run's other figures carry strace's cost)" \
    "median $(ms "$(value store-strace program_sync_median_us)"), p99 $(ms "$(value store-strace program_sync_p99_us)")" \
    "-" "-" "$(command_of store-strace)"
fi
echo_median=$(value store echo_median_us)
row "Keystroke to its echo on the terminal (call and locator keys of $contacts contacts)" \
  "median $(ms "$echo_median"), p99 $(ms "$(value store echo_p99_us)")" "median < 1 ms" \
  "$(verdict "$echo_median" "<" 1000)" "$(command_of store)"
print_run=$(value store print_run_us)
row "Print run of the $contacts-contact log to its print file (\"P\" to the further-copies question, $(value store print_file_bytes) bytes written)" \
  "$(ms "$print_run") (one run)" "< 10 ms" "$(verdict "$print_run" "<" 10000)" "$(command_of store)"
row "QRB of a million locator pairs (computeQrb)" "$(locator_ms computeQrbBench) ms" "-" "-" "$(command_of locator)"
row "Locator to position, a million locators" "$(locator_ms locatorToPositionBench) ms" "-" "-" "$(command_of locator)"
startup=$(value startup startup_median_us)
row "Start-up to the first preface page drawn, 50 starts" \
  "median $(ms "$startup"), p99 $(ms "$(value startup startup_p99_us)")" "< 20 ms" \
  "$(verdict "$startup" "<" 20000)" "$(command_of startup)"
peak=$(value store peak_resident_kb)
row "Peak resident memory (VmHWM) after $contacts contacts" \
  "$peak kB; resident then: $(value store resident_anonymous_kb) kB the program's own, $(value store resident_file_kb) kB mapped files and libraries" \
  "< 5 MB (5120 kB)" \
  "$(verdict "$peak" "<" 5120)" "$(command_of store)"
