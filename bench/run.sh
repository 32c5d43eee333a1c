#!/usr/bin/env bash
# Runs the whole-program measurements, TLF's beside them, and the locator
# benchmark on this machine and prints one table, each figure with the
# command that gave it. Every row can fail: a figure that cannot be read is
# "not measured", and the run then ends with status 1, as it does when a goal
# or one of the bench's own checks is missed.
# BENCH_IDLE_SECONDS (60), BENCH_INDEX_SECONDS (180) and BENCH_CONTACTS (600)
# shorten a trial run.
set -uo pipefail

build=${1:?usage: bench/run.sh BUILD_DIRECTORY}
probe="$build/bench/trafilog_probe"
program="$build/trafilog"
exporter="$build/trafilog-export"
tlf=$(command -v tlf || echo /usr/bin/tlf)
runs="$build/bench-runs"
idle_seconds=${BENCH_IDLE_SECONDS:-60}
index_seconds=${BENCH_INDEX_SECONDS:-180}
contacts=${BENCH_CONTACTS:-600}
check_contacts=20
slow_contacts=60
tlf_qsos=20
rm -rf "$runs"
mkdir -p "$runs"

# measure NAME COMMAND...: runs the command and keeps its output, its errors
# and its text. A command that fails leaves its rows "not measured".
measure() {
  local name=$1
  shift
  echo "$*" >"$runs/$name.cmd"
  if ! "$@" >"$runs/$name.out" 2>"$runs/$name.err"; then
    echo "bench: '$*' failed:" >&2
    tail -n 30 "$runs/$name.err" >&2
    : >"$runs/$name.out"
  fi
}

# value RUN KEY: the figure, or nothing when it was not measured.
value() { awk -v key="$2" '$1 == key && $2 != "nan" && $2 != "-nan" { print $2 }' "$runs/$1.out" 2>/dev/null; }
command_of() { cat "$runs/$1.cmd"; }

echo "Measuring on $(nproc) cores, $(uname -sr), load average $(cut -d' ' -f1-3 /proc/loadavg); data drive $runs on $(df -P "$runs" | awk 'NR == 2 { print $1 }')." >&2
echo "Idle screens side by side (${idle_seconds} s, the index and TLF ${index_seconds} s), then $contacts contacts..." >&2

terms=(xterm-256color tmux-256color)
seconds_of() { [ "$1" = index ] && echo "$index_seconds" || echo "$idle_seconds"; }
# The idle screens run side by side: each is its own program, asleep.
pids=()
for screen in menu timezone index; do
  for term in "${terms[@]}"; do
    measure "idle-$screen-$term" "$probe" --term="$term" "$program" "$runs/idle-$screen-$term" \
      idle "$screen" "$(seconds_of "$screen")" &
    pids+=($!)
  done
  measure "strace-$screen" "$probe" "$program" "$runs/strace-$screen" idle-strace "$screen" \
    "$(seconds_of "$screen")" &
  pids+=($!)
done
measure tlf-idle "$probe" "$tlf" "$runs/tlf-idle" tlf-idle "$index_seconds" &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done

measure store "$probe" "$program" "$runs/store" store "$contacts"
measure store-strace "$probe" "$program" "$runs/store-strace" store-strace "$contacts"
# The bench's own checks: each preload makes the program faulty in one way,
# and the row that should see it must read "missed".
measure slow-sync "$probe" --preload="$build/bench/libslow_sync_preload.so" "$program" \
  "$runs/slow-sync" store-strace "$slow_contacts"
measure no-sync "$probe" --preload="$build/bench/libno_sync_preload.so" "$program" "$runs/no-sync" \
  store-strace "$check_contacts"
measure late-write "$probe" --preload="$build/bench/liblate_write_preload.so" "$program" \
  "$runs/late-write" store-strace "$check_contacts"
measure type-ahead "$probe" --preload="$build/bench/libslow_sync_preload.so" \
  --env=TRAFILOG_BENCH_SYNC_DELAY_MS=20 "$program" "$runs/type-ahead" type-ahead "$check_contacts"
measure tlf-store "$probe" "$tlf" "$runs/tlf-store" tlf-store "$tlf_qsos"

# The radio through Hamlib: a local rigctld (the dummy radio), then a port
# where nothing answers. The daemon is stopped by its pid.
free_port() {
  local port
  for port in $(shuf -i 20000-60000 -n 20); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}
rig_port=$(free_port)
rigctld -m 1 -T 127.0.0.1 -t "$rig_port" >"$runs/rigctld.log" 2>&1 &
rigctld_pid=$!
for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$rig_port") 2>/dev/null && break; sleep 0.1; done
measure rig-live "$probe" --env="TRAFILOG_RIG=127.0.0.1:$rig_port" "$program" "$runs/rig-live" store "$slow_contacts"
kill "$rigctld_pid" 2>/dev/null
wait "$rigctld_pid" 2>/dev/null
dead_port=$(free_port)
measure rig-dead "$probe" --env="TRAFILOG_RIG=127.0.0.1:$dead_port" "$program" "$runs/rig-dead" store "$slow_contacts"
sizes=()
for size in 60 300 600; do [ "$size" -le "$contacts" ] && sizes+=("$size"); done
for size in "${sizes[@]}"; do
  measure "print-restore-$size" "$probe" "$program" "$runs/print-restore-$size" print-restore "$size" \
    "$runs/store/V05'06'8"
done
measure report "$probe" "$exporter" "$runs/store" report 20 "V05'06'8"
measure startup "$probe" "$program" "$runs/startup" startup 50
measure locator "$build/bench/bench_locator" --benchmark_format=csv
# JSON: its CSV cannot carry counters that only some benchmarks have.
measure memory "$build/bench/bench_memory" --benchmark_format=json

locator_ms() { awk -F, -v name="\"$1\"" '$1 == name { printf "%.1f", $3 }' "$runs/locator.out"; }
# memory_time NAME [FIELD]: a field of the benchmark (real_time by default, in
# its own unit) from the JSON, one "key": value a line.
memory_time() {
  awk -v name="$1" -v field="\"${2:-real_time}\":" '
    $1 == "\"name\":" { gsub(/[",]/, "", $2); sub(/\/(min_time|iterations):.*/, "", $2); current = $2 }
    current == name && $1 == field { gsub(/,/, "", $2); printf "%.4g", $2; exit }' "$runs/memory.out"
}

# verdict FIGURE OPERATOR LIMIT: "met", "missed" or "not measured".
verdict() { awk -v x="$1" -v op="$2" -v limit="$3" 'BEGIN {
  ok = (op == "<" && x < limit) || (op == "<=" && x <= limit) || (op == ">=" && x >= limit) ||
       (op == "==" && x == limit)
  print (x == "" ? "not measured" : ok ? "met" : "missed") }'; }
# within FIGURE LOW HIGH
within() { awk -v x="$1" -v low="$2" -v high="$3" 'BEGIN {
  print (x == "" ? "not measured" : x >= low && x <= high ? "met" : "missed") }'; }
# all_met RESULT...: met when every result is.
all_met() {
  local result
  for result in "$@"; do [ "$result" = met ] || { [ "$result" = "not measured" ] && echo "not measured" || echo missed; return; }; done
  echo met
}
# check ROW_RESULT: a check row is met when the row it checks was missed.
check() { case $1 in missed) echo met ;; met) echo missed ;; *) echo "not measured" ;; esac; }
ms() { [ -n "$1" ] && awk -v us="$1" 'BEGIN { printf "%.3f ms", us / 1000 }' || echo "-"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "" && b > 0) printf "%.3g", a / b }'; }
# against OURS THEIRS TEXT: TLF's figure and our figure as a share of it.
against() {
  local share
  share=$(ratio "$1" "$2")
  if [ -z "$2" ]; then echo "not measured"; else echo "TLF $3; ${share:-?}x"; fi
}

table="$runs/table.md"
row() { printf '| %s | %s | %s | %s | %s | `%s` |\n' "$1" "$2" "$3" "$4" "$5" "$6" >>"$table"; }

echo "| Measurement | Figure | Goal | Result | Beside TLF (same run) | Command |" >"$table"
echo "|---|---|---|---|---|---|" >>"$table"
tlf_cpu=$(value tlf-idle idle_cpu_percent_schedstat)
tlf_wakeups=$(value tlf-idle idle_wakeups_per_second)
tlf_bytes=$(value tlf-idle idle_bytes_per_second)
for screen in menu timezone index; do
  case $screen in
    menu) label="main menu" ;;
    timezone) label="time-zone question" ;;
    index) label="index" ;;
  esac
  seconds=$(seconds_of "$screen")
  run="idle-$screen-xterm-256color"
  cpu=$(value "$run" idle_cpu_percent_schedstat)
  tlf_column="-"
  [ "$screen" = index ] && tlf_column="$(against "$cpu" "$tlf_cpu" "$tlf_cpu % at its logging screen")"
  row "Idle CPU, $label, $seconds s, all threads" \
    "$(value "$run" idle_cpu_percent_stat) % of one core by utime+stime (10 ms ticks); $cpu % by schedstat" \
    "< 0.05 %" "$(verdict "$cpu" "<" 0.05)" "$tlf_column" "$(command_of "$run")"
  wakeups=$(value "$run" idle_wakeups)
  per_second=$(value "$run" idle_wakeups_per_second)
  if [ "$screen" = index ]; then
    limit=$((2 * seconds / 60))
    row "Wakeups, $label, $seconds s, all threads" \
      "$wakeups ($per_second a second; sleeps counted by voluntary_ctxt_switches, $(value "$run" idle_preempted_per_second)/s preempted)" \
      "<= $limit (2 a minute)" "$(verdict "$wakeups" "<=" "$limit")" \
      "$(against "$per_second" "$tlf_wakeups" "$tlf_wakeups a second")" "$(command_of "$run")"
  else
    row "Wakeups a second, $label, all threads" \
      "$per_second (sleeps counted by voluntary_ctxt_switches; $(value "$run" idle_preempted_per_second)/s preempted)" \
      "<= 1" "$(verdict "$per_second" "<=" 1.05)" "-" "$(command_of "$run")"
  fi
  traced="strace-$screen"
  blocking=$(value "$traced" strace_blocking_waits_per_second)
  wait_limit=1.05
  [ "$screen" = index ] && wait_limit=0.034
  row "Waits a second by strace, $label" \
    "$blocking that can sleep; $(value "$traced" strace_wait_calls_per_second) poll/select calls in all" \
    "$([ "$screen" = index ] && echo "<= 2 a minute" || echo "<= 1")" \
    "$(verdict "$blocking" "<=" "$wait_limit")" "-" "$(command_of "$traced")"
  for term in "${terms[@]}"; do
    run="idle-$screen-$term"
    bytes=$(value "$run" idle_bytes_per_second)
    if [ "$screen" = index ]; then
      changes=$(value "$run" index_minute_changes)
      on_time=$(value "$run" index_updates_on_time)
      between=$(value "$run" index_updates_between_changes)
      over=$(value "$run" index_updates_over_bound)
      clock=$(value "$run" index_clock_true)
      result=$(all_met "$(verdict "$changes" ">=" 1)" "$(verdict "$on_time" "==" "${changes:-x}")" \
        "$(verdict "$between" "==" 0)" "$(verdict "$over" "==" 0)" "$(verdict "$clock" "==" 1)")
      tlf_column="-"
      [ "$term" = xterm-256color ] && tlf_column="$(against "$bytes" "$tlf_bytes" "$tlf_bytes bytes a second")"
      row "Clock updates at the index (TERM=$term), every one judged" \
        "$on_time of $changes minute changes drawn within a second, $between updates between them, $over over their bound, largest $(value "$run" idle_largest_update_bytes) bytes ($bytes bytes a second); clock true at the end: $([ "$clock" = 1 ] && echo yes || echo no)" \
        "one update a minute, <= 4 bytes for one digit" "$result" "$tlf_column" "$(command_of "$run")"
    else
      row "Bytes to the terminal per idle second, $label (TERM=$term)" \
        "$bytes, in $(value "$run" idle_updates) updates (largest $(value "$run" idle_largest_update_bytes) bytes)" \
        "<= 13.5" "$(verdict "$bytes" "<=" 13.5)" "-" "$(command_of "$run")"
    fi
  done
done

# Store: from the read that returned "S" to the return of the log's sync.
# store_row RUN LABEL CONTACTS TLF_COLUMN [RESULT_NOTE]
store_row() {
  local run=$1 label=$2 count=$3
  local synced floor share
  synced=$(value "$run" key_to_sync_median_us)
  floor=$(value "$run" floor_key_to_sync_median_us)
  share=$(ratio "$synced" "$floor")
  row "$label" \
    "median $(ms "$synced"), p99 $(ms "$(value "$run" key_to_sync_p99_us)"), $(value "$run" log_syncs_after_s) of $count; floor (a byte read from a pipe, a 37-byte append and fdatasync, traced the same way after each contact): median $(ms "$floor"); ${share:-?} x the floor" \
    "0.9-1.5 x the floor" "$(within "$share" 0.9 1.5)${5:-}" "$4" "$(command_of "$run")"
}
tlf_key_to_sync=$(value tlf-store tlf_key_to_sync_median_us)
store_row store-strace "Store: the read() that returned \"S\" to the return of the log's fdatasync (strace -ttt -T), $contacts contacts" "$contacts" \
  "$(against "$(value store-strace key_to_sync_median_us)" "$tlf_key_to_sync" "Enter to the return of its next sync(): $(ms "$tlf_key_to_sync")")"
slow_result=$(within "$(ratio "$(value slow-sync key_to_sync_median_us)" "$(value slow-sync floor_key_to_sync_median_us)")" 0.9 1.5)
store_row slow-sync "The same with every fdatasync 5 ms slower (preloaded), $slow_contacts contacts" "$slow_contacts" "-" \
  " (the check below wants missed)"
moved=$(awk -v slow="$(value slow-sync key_to_sync_median_us)" -v slow_floor="$(value slow-sync floor_key_to_sync_median_us)" \
  -v fast="$(value store-strace key_to_sync_median_us)" -v fast_floor="$(value store-strace floor_key_to_sync_median_us)" \
  'BEGIN { if (slow != "" && fast != "" && slow_floor != "" && fast_floor != "") printf "%.2f", ((slow - slow_floor) - (fast - fast_floor)) / 1000 }')
row "Check of the store row: the 5 ms preload moves it by about 5 ms and makes it fail" \
  "moved by ${moved:-?} ms beyond its floor; the row reads \"$slow_result\"" "moved 3-8 ms, missed" \
  "$(all_met "$(within "$moved" 3 8)" "$(check "$slow_result")")" "-" "$(command_of slow-sync)"
store=$(value store store_median_us)
row "Store: \"S\" to the next call question on screen (no strace; carries the pseudo-terminal's round trip)" \
  "median $(ms "$store"), p99 $(ms "$(value store store_p99_us)")" "-" "-" "-" "$(command_of store)"
to_file=$(value store store_to_file_median_us)
tlf_to_file=$(value tlf-store tlf_key_to_file_median_us)
row "Key to file: \"S\" to the record's bytes in the log file (before its sync)" \
  "median $(ms "$to_file"), p99 $(ms "$(value store store_to_file_p99_us)")" "-" "-" \
  "$(against "$to_file" "$tlf_to_file" "Enter to its line in the log: $(ms "$tlf_to_file")")" "$(command_of store)"
missing=$(value store store_records_missing_at_prompt)
row "Records not in the file when the next call question came" "$missing of $contacts" "0" \
  "$(verdict "$missing" "==" 0)" "-" "$(command_of store)"
bytes=$(value store store_bytes_mean)
row "Bytes to the terminal from \"S\" to the next call question, a stored contact" \
  "$bytes on average over $contacts contacts (first $(value store store_bytes_first), largest $(value store store_bytes_largest))" \
  "<= 250" "$(verdict "$bytes" "<=" 250)" "-" "$(command_of store)"

syncs=$(value store-strace log_syncs)
durability=$(verdict "$syncs" ">=" "$contacts")
row "Durability: fdatasync calls on the contest log's descriptor (strace -y), $contacts contacts" \
  "$syncs, $(value store-strace log_syncs_after_s) of them right after the \"S\"" ">= $contacts" "$durability" "-" "$(command_of store-strace)"
ordered=$(value store-strace contacts_written_before_sync)
row "Write order: contacts whose record went to the log after their \"S\" and before their sync, with no write to the log after it" \
  "$ordered of $contacts" "$contacts" "$(verdict "$ordered" "==" "$contacts")" "-" "$(command_of store-strace)"
unsynced=$(value no-sync log_syncs)
row "Check of the durability row: fdatasync made a no-op (preloaded), $check_contacts contacts" \
  "${unsynced:-?} calls; the row reads \"$(verdict "$unsynced" ">=" "$check_contacts")\"" "missed" \
  "$(check "$(verdict "$unsynced" ">=" "$check_contacts")")" "-" "$(command_of no-sync)"
late=$(value late-write contacts_written_before_sync)
row "Check of the write order row: each record written only after its sync (preloaded), $check_contacts contacts" \
  "${late:-?} of $check_contacts in order; the row reads \"$(verdict "$late" "==" "$check_contacts")\"" "missed" \
  "$(check "$(verdict "$late" "==" "$check_contacts")")" "-" "$(command_of late-write)"
row "TLF's durability, strace of every thread (same run), $tlf_qsos QSOs" \
  "$(value tlf-store tlf_log_writes) writes to its log; $(value tlf-store tlf_syncs) sync calls ($(value tlf-store tlf_sync_calls), of the whole system, not of its log), median $(ms "$(value tlf-store tlf_sync_duration_median_us)"), p99 $(ms "$(value tlf-store tlf_sync_duration_p99_us)")" \
  "its $tlf_qsos log writes seen" "$(verdict "$(value tlf-store tlf_log_writes)" ">=" "$tlf_qsos")" "-" "$(command_of tlf-store)"
ahead=$(value type-ahead typed_ahead_records_as_typed)
row "Slow medium: every fdatasync 20 ms (preloaded), each next contact typed whole right after the \"S\"" \
  "$ahead of $check_contacts records as typed, in order; $(value type-ahead typed_ahead_during_sync) of $((check_contacts - 1)) typed while the sync ran; \"S\" to the next confirmation question median $(ms "$(value type-ahead typed_ahead_store_median_us)")" \
  "all as typed" "$(verdict "$ahead" "==" "$check_contacts")" "-" "$(command_of type-ahead)"

# With a radio, "S" to the next question within one sync of the figure without.
plain=$(value store store_median_us)
one_sync=$(value store-strace floor_key_to_sync_median_us)
rig_limit=$(awk -v a="$plain" -v b="$one_sync" 'BEGIN { if (a != "" && b != "") printf "%.1f", a + b }')
for rig in live dead; do
  run="rig-$rig"
  [ "$rig" = live ] && what="a local rigctld (Hamlib's dummy radio)" || what="a rigctld that is not there (nothing listens at its port)"
  median=$(value "$run" store_median_us)
  row "Store with the radio at $what: \"S\" to the next call question on screen, $slow_contacts contacts" \
    "median $(ms "$median"), p99 $(ms "$(value "$run" store_p99_us)"); without a radio $(ms "$plain"), one sync $(ms "$one_sync")" \
    "<= $(ms "$rig_limit") (one sync more)" "$(verdict "$median" "<=" "$rig_limit")" "-" "$(command_of "$run")"
done

echo_median=$(value store echo_median_us)
row "Keystroke to its echo on the terminal (call and locator keys of $contacts contacts)" \
  "median $(ms "$echo_median"), p99 $(ms "$(value store echo_p99_us)")" "median < 1 ms" \
  "$(verdict "$echo_median" "<" 1000)" "-" "$(command_of store)"
print_run=$(value store print_run_us)
row "Print run of the $contacts-contact log to its print file (\"P\" to the further-copies question, $(value store print_file_bytes) bytes written)" \
  "$(ms "$print_run") (one run)" "< 10 ms" "$(verdict "$print_run" "<" 10000)" "-" "$(command_of store)"
report_cpu=$(value report report_cpu_median_us)
row "Report export (trafilog-export report) of the $contacts-contact contest, 20 runs" \
  "median $(ms "$report_cpu") of CPU (user and system, the start of the process included); wall time $(ms "$(value report report_wall_median_us)"), which carries the syncs of the page and its directory" \
  "<= 10 ms" "$(verdict "$report_cpu" "<=" 10000)" "-" "$(command_of report)"
for size in "${sizes[@]}"; do
  run="print-restore-$size"
  row "Restore of a $size-contact log (\"P\" at the disk question to the count on screen)" \
    "$(ms "$(value "$run" restore_us)") (one run)" "-" "-" "-" "$(command_of "$run")"
  row "Print run of that $size-contact log ($(value "$run" print_file_bytes) bytes written)" \
    "$(ms "$(value "$run" print_run_us)") (one run)" "-" "-" "-" "$(command_of "$run")"
done
row "QRB of a million locator pairs (computeQrb)" "$(locator_ms computeQrbBench) ms" "-" "-" "-" "$(command_of locator)"
row "Locator to position, a million locators" "$(locator_ms locatorToPositionBench) ms" "-" "-" "-" "$(command_of locator)"
build_ms=$(memory_time memoryBuildWarm)
row "Station memory: build over 300 stored logs of 600 contacts and a 50,000-line call-history file, page cache warm" \
  "$build_ms ms ($(memory_time memoryBuildWarm cpu_time) ms of CPU on the benchmark's thread; cold cache $(memory_time memoryBuildCold) ms, not judged)" "<= 60 ms" "$(verdict "$build_ms" "<=" 60)" "-" "$(command_of memory)"
lookup_us=$(memory_time lookupAtCall)
row "Station memory: lookup at a call (known, similar calls), 60,000 distinct calls" \
  "$lookup_us us ($(memory_time lookupAtCall cpu_time) us of CPU)" "<= 0.1 ms" "$(verdict "$lookup_us" "<=" 100)" "-" "$(command_of memory)"
partial_us=$(memory_time partialCheckPerKey)
row "Station memory: partial check at a key" "$partial_us us" "<= 0.2 ms" \
  "$(verdict "$partial_us" "<=" 200)" "-" "$(command_of memory)"
refresh_us=$(memory_time otherBandsRefresh/1)
row "Station memory: refresh of two other bands' logs (unchanged / changed)" \
  "$(memory_time otherBandsRefresh/0) us / $refresh_us us" "<= 1 ms" \
  "$(verdict "$refresh_us" "<=" 1000)" "-" "$(command_of memory)"
growth=$(memory_time memoryResident rss_growth_kB)
row "Station memory: resident memory it adds (60,000 distinct calls)" "${growth:+$growth kB}" "<= 8 MB (8192 kB)" \
  "$(verdict "$growth" "<=" 8192)" "-" "$(command_of memory)"
startup=$(value startup startup_median_us)
row "Start-up to the first preface page drawn, 50 starts" \
  "median $(ms "$startup"), p99 $(ms "$(value startup startup_p99_us)")" "< 20 ms" \
  "$(verdict "$startup" "<" 20000)" "-" "$(command_of startup)"
peak=$(value store peak_resident_kb)
tlf_peak=$(value tlf-store peak_resident_kb)
row "Peak resident memory (VmHWM) of the whole session, read after $contacts contacts and the print run" \
  "$peak kB; resident then: $(value store resident_anonymous_kb) kB the program's own, $(value store resident_file_kb) kB mapped files and libraries" \
  "< 5 MB (5120 kB)" "$(verdict "$peak" "<" 5120)" \
  "$(against "$peak" "$tlf_peak" "$tlf_peak kB after $tlf_qsos QSOs")" "$(command_of store)"

echo
cat "$table"
# The Result column, and TLF's, which must have measured too.
unmeasured=$(awk -F' [|] ' 'NR > 2 && ($4 == "not measured" || $5 ~ /not measured/) { n++ } END { print n + 0 }' "$table")
missed=$(awk -F' [|] ' 'NR > 2 && $4 == "missed" { n++ } END { print n + 0 }' "$table")
echo >&2
echo "bench: $missed rows missed, $unmeasured not measured." >&2
[ "$missed" -eq 0 ] && [ "$unmeasured" -eq 0 ]
