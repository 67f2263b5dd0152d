#!/usr/bin/env bash
# Times the launch of the real game in a window: from the start of the process to the first picture on the
# screen (the logo), and to the first picture after the main menu was built.
#
#     launch-time.sh BIN [RUNS]
#
# Each picture reaches the X server as one large write, which strace sees; it traces nothing else, so it
# hardly slows the game down. Prints one line a run, then the medians.
source "$(dirname "$0")/../programs/clicks.sh"
source "$(dirname "$0")/../programs/common.sh"
runs=${2:-9}

open_display 1280x800

for run in $(seq "$runs"); do
    rm -rf "$XDG_DATA_HOME"
    timeout -s INT 4 strace --seccomp-bpf -f -ttt -e trace=execve,write,writev -s 60 -o trace \
        "$bin/vorlax" --size 1136x640 --verbose 2>/dev/null || true
    awk '
        /execve\(/ && !start { start = $2 }
        /writev\(3, \[\{iov_base="H/ && /iov_len=[0-9][0-9][0-9][0-9][0-9][0-9]/ {
            if (!logo) logo = $2 - start
            if (menu_built) { printf "%.3f %.3f\n", logo, $2 - start; exit }
        }
        /write\(2, .*Changing state .MainMenu./ { menu_built = 1 }
    ' trace
done | tee times
sort -n -k1 times | awk '{ a[NR] = $1 } END { printf "logo %.3f s, ", a[int((NR + 1) / 2)] }'
sort -n -k2 times | awk '{ a[NR] = $2 } END { printf "menu %.3f s (medians of %d)\n", a[int((NR + 1) / 2)], NR }'
