#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder ranked above it, when an allowed upward
# include closes a loop (the folder above reaches the one below through the includes),
# and when an allowed one is no longer used. The table below is the one place the order
# lives; docs/architecture.md explains it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. Folders on one line are one group: they may include each other.
LAYERS=(
    "platform"
    "core"
    "data"
    # The game's truth as plain data; the saved game is written from it.
    "model"
    "save"
    "assets"
    "services"
    "economy"
    # The actions change the board and the track; the dinosaurs' drops ask for them; the
    # lessons are rules of the same play: the board and the dinosaurs ask them, and they
    # point at the board.
    "actions track board dinosaur tutorial"
    "ui popups"
    "reactions"
    # The rules played without the views; the bot's choices, shared with the full game.
    "simulation"
    "app autoplay"
)

# Upward includes that stay, "from>to", each with what it is for. At most three, and
# none may close a loop.
EXCEPTIONS=()

declare -A rank
for i in "${!LAYERS[@]}"; do
    for folder in ${LAYERS[$i]}; do rank[$folder]=$i; done
done
declare -A allowed used edges
for e in "${EXCEPTIONS[@]}"; do allowed[$e]=1; done

status=0
if ((${#EXCEPTIONS[@]} > 3)); then
    echo "scripts/check-layers.sh: ${#EXCEPTIONS[@]} exceptions; at most three may stay"
    status=1
fi
while IFS=: read -r file line text; do
    from=${file#src/}
    from=${from%%/*}
    to=${text#*\"}
    to=${to%%/*}
    if [[ -z ${rank[$from]+x} || -z ${rank[$to]+x} ]]; then
        echo "$file:$line: folder not in the layer table: $from -> $to"
        status=1
        continue
    fi
    [[ $from == "$to" ]] || edges[$from]+=" $to"
    if ((rank[$to] > rank[$from])); then
        if [[ -n ${allowed["$from>$to"]+x} ]]; then
            used["$from>$to"]=1
        else
            echo "$file:$line: $from includes $to, which is above it"
            status=1
        fi
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[a-z]+/' src)

# The folders start reaches through the includes, each with the folder it was reached
# from, in the global "came": breadth first, so the way back is a shortest one.
declare -A came
reach() {
    came=()
    came[$1]=""
    local queue=("$1") at next
    while ((${#queue[@]})); do
        at=${queue[0]}
        queue=("${queue[@]:1}")
        for next in ${edges[$at]:-}; do
            [[ -n ${came[$next]+x} ]] && continue
            came[$next]=$at
            queue+=("$next")
        done
    done
}

for e in "${EXCEPTIONS[@]}"; do
    from=${e%%>*}
    to=${e#*>}
    if [[ -z ${used[$e]+x} ]]; then
        # An exception nothing needs any more goes from the table.
        echo "scripts/check-layers.sh: exception $e is no longer needed"
        status=1
        continue
    fi
    reach "$to"
    if [[ -n ${came[$from]+x} ]]; then
        path=$from
        at=$from
        while [[ $at != "$to" ]]; do
            at=${came[$at]}
            path="$at -> $path"
        done
        echo "scripts/check-layers.sh: exception $e closes a loop: $from -> $path"
        status=1
    fi
done
exit $status
