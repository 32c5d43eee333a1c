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

terms=(xterm-256color tmux-256color)
# The idle screens run side by side: each is its own program, asleep.
pids=()
for screen in menu timezone index; do
  for term in "${terms[@]}"; do
    measure "idle-$screen-$term" "$probe" --term="$term" "$program" "$runs/idle-$screen-$term" \
      idle "$screen" "$idle_seconds" &
    pids+=($!)
  done
  if have_strace; then
    measure "strace-$screen" "$probe" "$program" "$runs/strace-$screen" idle-strace "$screen" "$idle_seconds" &
    pids+=($!)
  fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

measure store "$probe" "$program" "$runs/store" store "$contacts"
if have_strace; then
  measure store-strace "$probe" "$program" "$runs/store-strace" store-strace "$contacts"
  # The bench's own check: against the program with fdatasync made a no-op,
  # the durability row must read "missed".
  measure no-sync "$probe" --preload="$build/bench/libno_sync_preload.so" "$program" "$runs/no-sync" \
    store-strace 20
fi
sizes=()
for size in 60 300 600; do [ "$size" -le "$contacts" ] && sizes+=("$size"); done
for size in "${sizes[@]}"; do
  measure "print-restore-$size" "$probe" "$program" "$runs/print-restore-$size" print-restore "$size" \
    "$runs/store/V05'06'8"
done
measure startup "$probe" "$program" "$runs/startup" startup 50
measure locator "$build/bench/bench_locator" --benchmark_format=csv

locator_ms() { awk -F, -v name="\"$1\"" '$1 == name { printf "%.1f", $3 }' "$runs/locator.out"; }

# verdict FIGURE OPERATOR LIMIT: "met" or "missed".
verdict() { awk -v x="$1" -v op="$2" -v limit="$3" 'BEGIN {
  ok = (op == "<" && x < limit) || (op == "<=" && x <= limit) || (op == ">=" && x >= limit)
  print (x == "" ? "not measured" : ok ? "met" : "missed") }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%.3f ms", us / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b }'; }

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
  run="idle-$screen-xterm-256color"
  cpu=$(value "$run" idle_cpu_percent_schedstat)
  row "Idle CPU, $label, ${idle_seconds} s, all threads" \
    "$(value "$run" idle_cpu_percent_stat) % of one core by utime+stime (10 ms ticks); $cpu % by schedstat" \
    "< 0.05 %" "$(verdict "$cpu" "<" 0.05)" "$(command_of "$run")"
  wakeups=$(value "$run" idle_wakeups_per_second)
  row "Wakeups a second, $label, all threads" \
    "$wakeups (sleeps counted by voluntary_ctxt_switches; $(value "$run" idle_preempted_per_second)/s preempted)" \
    "<= 1" "$(verdict "$wakeups" "<=" 1.05)" "$(command_of "$run")"
  if have_strace; then
    traced="strace-$screen"
    blocking=$(value "$traced" strace_blocking_waits_per_second)
    row "Waits a second by strace, $label" \
      "$blocking that can sleep; $(value "$traced" strace_wait_calls_per_second) poll/select calls in all" \
      "<= 1" "$(verdict "$blocking" "<=" 1.05)" "$(command_of "$traced")"
  fi
  for term in "${terms[@]}"; do
    run="idle-$screen-$term"
    bytes=$(value "$run" idle_bytes_per_second)
    updates=$(value "$run" idle_updates)
    largest=$(value "$run" idle_largest_update_bytes)
    if [ "$screen" = index ]; then
      [ "${updates:-0}" -gt 0 ] || largest=""
      row "Bytes per clock update at the index (TERM=$term)" \
        "largest update $largest bytes, $updates updates in ${idle_seconds} s ($bytes bytes a second)" \
        "<= 4" "$(verdict "$largest" "<=" 4)" "$(command_of "$run")"
    else
      row "Bytes to the terminal per idle second, $label (TERM=$term)" \
        "$bytes, in $updates updates (largest $largest bytes)" "<= 13.5" \
        "$(verdict "$bytes" "<=" 13.5)" "$(command_of "$run")"
    fi
  done
done

synced=$(value store store_sync_median_us)
paced=$(value store floor_paced_median_us)
sync_ratio=$(ratio "$synced" "$paced")
row "Store: \"S\" to the return of the log's fdatasync (seen in /proc/PID/syscall), $contacts contacts" \
  "median $(ms "$synced"), p99 $(ms "$(value store store_sync_p99_us)"); ${sync_ratio} x the paced floor; return not seen for $(value store store_syncs_unseen)" \
  "median <= 1.5 x paced floor" "$(verdict "$sync_ratio" "<=" 1.5)" "$(command_of store)"
store=$(value store store_median_us)
row "Store: \"S\" to the next call question on screen (carries the pseudo-terminal's round trip)" \
  "median $(ms "$store"), p99 $(ms "$(value store store_p99_us)"); $(ratio "$store" "$paced") x the paced floor" \
  "-" "-" "$(command_of store)"
row "Disk floor paced like the contacts (one 37-byte append + fdatasync every $(ms "$(value store contact_interval_us)"), same directory)" \
  "median $(ms "$paced"), p99 $(ms "$(value store floor_paced_p99_us)")" "-" "-" "$(command_of store)"
row "Disk floor in a tight loop, before / after the contest" \
  "median $(ms "$(value store floor_before_median_us)") / $(ms "$(value store floor_after_median_us)"), p99 $(ms "$(value store floor_before_p99_us)") / $(ms "$(value store floor_after_p99_us)")" \
  "-" "-" "$(command_of store)"
row "Store: \"S\" to the record's bytes in the file (before its sync)" \
  "median $(ms "$(value store store_to_file_median_us)"), p99 $(ms "$(value store store_to_file_p99_us)")" \
  "-" "-" "$(command_of store)"
missing=$(value store store_records_missing_at_prompt)
row "Records not in the file when the next call question came" "$missing of $contacts" "0" \
  "$(verdict "$missing" "<=" 0)" "$(command_of store)"
if have_strace; then
  syncs=$(value store-strace log_syncs)
  row "Durability: fdatasync calls on the contest log's descriptor (strace -y), $contacts contacts" \
    "$syncs" ">= $contacts" "$(verdict "$syncs" ">=" "$contacts")" "$(command_of store-strace)"
  unsynced=$(value no-sync log_syncs)
  check=$(verdict "$unsynced" ">=" 20)
  row "Check of that row: the program with fdatasync made a no-op (preloaded), 20 contacts" \
    "$unsynced calls; the row reads \"$check\"" "missed" \
    "$([ "$check" = missed ] && echo met || echo missed)" "$(command_of no-sync)"
  row "fdatasync on the log inside the program, timed by strace -T (that run's other figures carry strace's cost)" \
    "median $(ms "$(value store-strace program_sync_median_us)"), p99 $(ms "$(value store-strace program_sync_p99_us)")" \
    "-" "-" "$(command_of store-strace)"
else
  row "Durability: fdatasync calls on the contest log's descriptor" "strace is not installed: not measured" \
    ">= $contacts" "not measured" "-"
fi
echo_median=$(value store echo_median_us)
row "Keystroke to its echo on the terminal (call and locator keys of $contacts contacts)" \
  "median $(ms "$echo_median"), p99 $(ms "$(value store echo_p99_us)")" "median < 1 ms" \
  "$(verdict "$echo_median" "<" 1000)" "$(command_of store)"
print_run=$(value store print_run_us)
row "Print run of the $contacts-contact log to its print file (\"P\" to the further-copies question, $(value store print_file_bytes) bytes written)" \
  "$(ms "$print_run") (one run)" "< 10 ms" "$(verdict "$print_run" "<" 10000)" "$(command_of store)"
for size in "${sizes[@]}"; do
  run="print-restore-$size"
  row "Restore of a $size-contact log (\"P\" at the disk question to the count on screen)" \
    "$(ms "$(value "$run" restore_us)") (one run)" "-" "-" "$(command_of "$run")"
  row "Print run of that $size-contact log ($(value "$run" print_file_bytes) bytes written)" \
    "$(ms "$(value "$run" print_run_us)") (one run)" "-" "-" "$(command_of "$run")"
done
row "QRB of a million locator pairs (computeQrb)" "$(locator_ms computeQrbBench) ms" "-" "-" "$(command_of locator)"
row "Locator to position, a million locators" "$(locator_ms locatorToPositionBench) ms" "-" "-" "$(command_of locator)"
startup=$(value startup startup_median_us)
row "Start-up to the first preface page drawn, 50 starts" \
  "median $(ms "$startup"), p99 $(ms "$(value startup startup_p99_us)")" "< 20 ms" \
  "$(verdict "$startup" "<" 20000)" "$(command_of startup)"
peak=$(value store peak_resident_kb)
row "Peak resident memory (VmHWM) of the whole session, read after $contacts contacts and the print run" \
  "$peak kB; resident then: $(value store resident_anonymous_kb) kB the program's own, $(value store resident_file_kb) kB mapped files and libraries" \
  "< 5 MB (5120 kB)" \
  "$(verdict "$peak" "<" 5120)" "$(command_of store)"
