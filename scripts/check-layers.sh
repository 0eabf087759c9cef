#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder ranked above it. The table below is
# the one place the order lives; docs/architecture.md explains it.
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
    # The actions change the board and the track; the dinosaurs' drops ask for them.
    "actions track board dinosaur"
    "tutorial"
    "ui popups"
    "reactions"
    "app autoplay"
)

# Upward includes that stay, "from>to", each with what it is for: the gameplay folders
# ask the lessons, and a few of their objects follow the main screen.
EXCEPTIONS=(
    "economy>tutorial"  # offline pay waits for the track lesson
    "board>tutorial"    # places, boxes, the cloner and the bin follow the lessons
    "board>ui"          # the bin and the decorations follow the screen's shape
    "dinosaur>tutorial" # the lesson rules the states ask, the sale lesson
    "dinosaur>ui"       # a lesson purchase flies in from the buy button
    "tutorial>ui"       # the lessons switch the main screen's buttons
)

declare -A rank
for i in "${!LAYERS[@]}"; do
    for folder in ${LAYERS[$i]}; do rank[$folder]=$i; done
done
declare -A allowed used
for e in "${EXCEPTIONS[@]}"; do allowed[$e]=1; done

status=0
while IFS=: read -r file line text; do
    from=${file#src/}
    from=${from%%/*}
    to=${text#*\"}
    to=${to%%/*}
    if [[ -z ${rank[$from]+x} || -z ${rank[$to]+x} ]]; then
        echo "$file:$line: folder not in the layer table: $from -> $to"
        status=1
    elif ((rank[$to] > rank[$from])); then
        if [[ -n ${allowed["$from>$to"]+x} ]]; then
            used["$from>$to"]=1
        else
            echo "$file:$line: $from includes $to, which is above it"
            status=1
        fi
    fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[a-z]+/' src)
# An exception nothing needs any more goes from the table.
for e in "${EXCEPTIONS[@]}"; do
    if [[ -z ${used[$e]+x} ]]; then
        echo "scripts/check-layers.sh: exception $e is no longer needed"
        status=1
    fi
done
exit $status
