#!/usr/bin/env bash
# A print command inherits no descriptor of margo's but its standard streams:
# not the file being printed, and no second end of the pipe it reads the job
# from (descriptors that margo itself inherited may be there too).
# margo itself holds no folder it was named in place of a file.
#   print_command_descriptors.sh MARGO
set -u
margo=$(realpath "$1")

source "$(dirname "$0")/../support/work_directory.sh"
printf 'alpha\n' > report.txt

# A command that holds the pipe's write end would wait for its own end.
MARGO_PRINTER='|cat > /dev/null; ls -l /proc/$$/fd > fds' timeout 60 "$margo" report.txt
status=$?
[ "$status" -eq 0 ] || fail "status $status"
[ -s fds ] || { fail "the print command listed no descriptors"; exit 1; }
grep -q report.txt fds && fail "the print command inherited report.txt: $(grep report.txt fds)"
# "lr-x------ 1 user group 64 date 0 -> pipe:[123]": the pipe is the last field.
pipe=$(awk '$(NF - 2) == "0" && $(NF - 1) == "->" { print $NF }' fds)
[ -n "$pipe" ] || fail "no pipe on descriptor 0"
others=$(awk -v pipe="$pipe" '$NF == pipe && $(NF - 2) != "0"' fds)
[ -z "$others" ] || fail "descriptors other than 0 name $pipe: $others"
[ "$failed" -eq 0 ] || cat fds

# Nor does margo itself still hold a folder it was named in place of a file
# once the prompt has given it the file it prints: the print command lists
# margo's own descriptors.
mkdir folder
printf 'report.txt\n' |
  MARGO_PRINTER='|cat > /dev/null; ls -l /proc/$PPID/fd > margo_fds' timeout 60 "$margo" folder > /dev/null
status=$?
[ "$status" -eq 0 ] || fail "folder, then report.txt: status $status"
[ -s margo_fds ] || fail "the print command listed no descriptors of margo's"
grep -q '/folder$' margo_fds && fail "margo still holds the folder: $(grep /folder margo_fds)"
exit $failed
