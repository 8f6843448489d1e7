#!/usr/bin/env bash
# margo's prompt on a real terminal: tmux runs margo with a missing file, the
# test types at the prompt as a user would, then reads the screen, the exit
# status and what was printed.
#   prompt_terminal.sh MARGO
set -u
margo=$1

if ! command -v tmux > /dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: tmux is not installed"
    exit 1
  fi
  echo "SKIP: tmux is not installed"
  exit 77
fi

work=$(mktemp -d)
socket=$work/tmux.socket
trap 'tmux -S "$socket" kill-server 2> /dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'alpha\n\nbeta\n' > report.txt
# The pane stays after margo ends, so its status and last screen can be read.
printf 'set-option -g remain-on-exit on\nset-option -g default-shell /bin/sh\n' > tmux.conf

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Waits up to ten seconds for a tmux format to expand to the expected text.
wait_for() {
  local window=$1 format=$2 expected=$3
  for _ in $(seq 100); do
    [ "$(tmux -S "$socket" display-message -p -t "$window" "$format")" = "$expected" ] && return 0
    sleep 0.1
  done
  return 1
}

# The screen as text, without the line tmux adds for a dead pane (the empty
# lines below the text go with the command substitution that reads it).
screen() {
  tmux -S "$socket" capture-pane -p -S - -t "$1" | grep -v '^Pane is dead'
}

# run_case NAME EXPECTED_STATUS EXPECTED_SCREEN EXPECTED_PRINTOUT KEYS...
# EXPECTED_PRINTOUT "-" means the printer must never be opened.
run_case() {
  local name=$1 status=$2 expected_screen=$3 expected_printout=$4
  shift 4
  rm -f printer.out
  # The shell keeps margo's status in a file: tmux's own record of it may
  # come later than the end of the pane.
  local command="MARGO_PRINTER=$work/printer.out '$margo' missing.txt; echo \$? > $work/$name.status"
  if [ -z "$(tmux -S "$socket" list-sessions 2> /dev/null)" ]; then
    tmux -S "$socket" -f tmux.conf new-session -d -s margo -n "$name" -x 80 -y 24 "$command"
  else
    tmux -S "$socket" new-window -t margo -n "$name" "$command"
  fi
  local window=margo:$name
  if ! wait_for "$window" '#{cursor_y} #{cursor_x}' "1 20"; then
    fail "$name: no prompt on the screen"
    screen "$window"
    return
  fi
  for key in "$@"; do
    case $key in
      Enter | C-d) tmux -S "$socket" send-keys -t "$window" "$key" ;;
      *) tmux -S "$socket" send-keys -t "$window" -l "$key" ;;
    esac
  done
  if ! wait_for "$window" '#{pane_dead}' 1; then
    fail "$name: margo did not end"
  elif [ "$(cat "$name.status")" != "$status" ]; then
    fail "$name: margo ended with status $(cat "$name.status"), expected $status"
  fi
  local shown
  shown=$(screen "$window")
  if [ "$shown" != "$expected_screen" ]; then
    fail "$name: screen differs"
    diff <(printf '%s\n' "$expected_screen") <(printf '%s\n' "$shown")
  fi
  if [ "$expected_printout" = - ]; then
    [ ! -e printer.out ] || fail "$name: the printer was opened"
  elif ! cmp -s printer.out <(printf '%b' "$expected_printout"); then
    fail "$name: printout differs"
    od -c printer.out | head -20
  fi
}

margin='          '
printout="${margin}alpha\n${margin}\n${margin}beta\n\f"

run_case good_name 0 $'\nEnter filename ---> report.txt' "$printout" \
  report.txt Enter
run_case name_with_blank 0 $'\nEnter filename ---> report.txt extra' "$printout" \
  'report.txt extra' Enter
run_case empty_lines_first 0 $'\nEnter filename --->\n\n  report.txt' "$printout" \
  Enter Enter '  report.txt' Enter
run_case end_of_input 36 $'\nEnter filename ---> Filename not found, program aborted' - \
  C-d
run_case name_not_found 36 $'\nEnter filename ---> nothing.txt\nFilename not found, program aborted' - \
  nothing.txt Enter

exit $failed
