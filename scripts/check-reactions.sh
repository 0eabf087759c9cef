#!/usr/bin/env bash
# Fails when code outside the reaction tables (src/reactions/) plays a sound, opens or
# lines up a popup, sends an analytics event or moves the tutorial on; the systems that
# define these entry points may call their own. docs/architecture.md explains the rule.
#   scripts/check-reactions.sh              checks src/
#   scripts/check-reactions.sh --self-test  plants one call of each kind and expects each found
set -euo pipefail
cd "$(dirname "$0")/.."

# The entry points, by concern.
SOUND='(^|[^A-Za-z_0-9])(PlaySound|PlayRandomSound|PlayTapSound|PlaySoundLoop|PlayBGM)\('
QUEUE='(^|[^A-Za-z_0-9])AddToLine\('
ANALYTICS='AnalyticsSystem::([A-Za-z_0-9]+)\('
# Set-up, not sends.
ANALYTICS_SETUP='^(Init|SecondaryInit|SetCheatMode|CheatMode|SetSinks|Instance|HasInstance)$'
TUTORIAL='(^|[^A-Za-z_0-9])(TouchTip|TouchCurrTip|CheckNewDinosaurTip|CloseNewDinosaurCheck|CheckTipReward|ActiveTipTask|ActivePollingTask|CheckTipSale|DisposeDragTip|ResetTutorialIdleDinosaur)\('

# Files that define the entry points (or the popup station and its queue).
OWNERS='^(reactions/|assets/MusicSystem\.|ui/UIStation\.|ui/UiLineUp\.|services/AnalyticsSystem\.|tutorial/TutorialSystem\.)'

# Calls that stay where they are, "file what", each with why: none of them answers an event.
ALLOWED=(
    "app/GameSystem.cpp PlayBGM"              # the music follows the speed-up while it runs
    "app/GameSystem.cpp Canvas<PopupQuit>"    # Back with no popup open: the game root saves first
    "app/ServicesBuilder.cpp Show<PopupLoading>" # the ad network's loading overlay hook
    "app/ServicesBuilder.cpp AnalyticsSystem::FinishTips" # the save layer reports stored tips
)

# Prints "file:line: what" for every call of an entry point under root (a src/ tree).
scan() {
    local root=$1
    (
        cd "$root"
        find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort | grep -Ev "$OWNERS" |
            while read -r file; do
                awk -v file="$file" -v sound="$SOUND" -v queue="$QUEUE" \
                    -v analytics="$ANALYTICS" -v setup="$ANALYTICS_SETUP" \
                    -v tutorial="$TUTORIAL" '
                function own(name,   base) {
                    base = file
                    sub(/.*\//, "", base)
                    sub(/\.(cpp|h)$/, "", base)
                    return base == name
                }
                function report(line, what, kind) {
                    printf "%s:%d: %s (%s) outside the reaction tables\n", file, line, what, kind
                }
                function name_of(text, re,   m) {
                    match(text, re)
                    m = substr(text, RSTART, RLENGTH)
                    sub(/\($/, "", m)
                    sub(/^[^A-Za-z_]/, "", m)
                    return m
                }
                { lines[NR] = $0 }
                END {
                    for (i = 1; i <= NR; ++i) {
                        text = lines[i]
                        if (text ~ /^[ \t]*\/\//) continue
                        if (match(text, sound)) report(i, name_of(text, sound), "sound")
                        if (match(text, queue)) report(i, "AddToLine", "popup queue")
                        rest = text
                        while (match(rest, /Show<[A-Za-z_0-9]+>\(/)) {
                            popup = substr(rest, RSTART + 5, RLENGTH - 7)
                            if (!own(popup)) report(i, "Show<" popup ">", "popup")
                            rest = substr(rest, RSTART + RLENGTH)
                        }
                        if (match(text, /Canvas<[A-Za-z_0-9]+>\(\)/)) {
                            popup = substr(text, RSTART + 7, RLENGTH - 10)
                            near = text " " lines[i + 1] " " lines[i + 2]
                            if (!own(popup) && near ~ /Show[A-Za-z]*\(/)
                                report(i, "Canvas<" popup ">", "popup")
                        }
                        rest = text
                        while (match(rest, analytics)) {
                            call = substr(rest, RSTART + 17, RLENGTH - 18)
                            if (call !~ setup) report(i, "AnalyticsSystem::" call, "analytics")
                            rest = substr(rest, RSTART + RLENGTH)
                        }
                        if (match(text, tutorial)) report(i, name_of(text, tutorial), "tutorial")
                    }
                }' "$file"
            done
    )
}

# Checks the tree under root; with a second argument "all-used", an allowed entry that
# nothing uses fails too. Prints the findings with the tree's own paths.
check() {
    local root=$1 prefix=$2 unused=${3:-}
    local status=0 file what entry
    declare -A allowed used
    for entry in "${ALLOWED[@]}"; do allowed[$entry]=1; done
    while IFS= read -r finding; do
        file=${finding%%:*}
        what=${finding#*: }
        what=${what%% (*}
        if [[ -n ${allowed["$file $what"]+x} ]]; then
            used["$file $what"]=1
        else
            echo "$prefix$finding"
            status=1
        fi
    done < <(scan "$root")
    if [[ -n $unused ]]; then
        for entry in "${ALLOWED[@]}"; do
            if [[ -z ${used[$entry]+x} ]]; then
                echo "scripts/check-reactions.sh: allowed call \"$entry\" is no longer made"
                status=1
            fi
        done
    fi
    return $status
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/ui" "$tree/reactions" "$tree/popups" "$tree/tutorial"
    cat >"$tree/ui/Planted.cpp" <<'EOF'
void Planted() {
    MusicSystem::Instance().PlaySound(SoundName::Fuse);
    UIStation::Instance().AddToLine(UI::Rate, {&PopupRate::PopShow, {}});
    UIStation::Instance().Show<PopupExport>();
    if (auto* share = station.Canvas<PopupShare>()) share->Show(id);
    AnalyticsSystem::Rate1(true);
    TutorialSystem::Instance().TouchTip(FeatureTip::OpenShop);
    // MusicSystem::Instance().PlaySound(SoundName::Fuse) in a comment is no call
    AnalyticsSystem::SetCheatMode(nullptr);
    if (auto* album = station.Canvas<PopupAlbum>(); album && album->IsOpen()) return;
}
EOF
    cat >"$tree/reactions/Rows.cpp" <<'EOF'
void Row() { Music().PlaySound(SoundName::Fuse); AnalyticsSystem::LevelUp(2); }
EOF
    cat >"$tree/popups/PopupRate.cpp" <<'EOF'
void PopupRate::PopShow() { UIStation::Instance().Show<PopupRate>(); }
EOF
    cat >"$tree/tutorial/TutorialSystem.cpp" <<'EOF'
void TutorialSystem::CloseNewDinosaurCheck() { ActiveTipTask(); }
EOF
    local out expected missing=0
    if out=$(check "$tree" ""); then
        echo "check-reactions self-test: the planted calls were not found"
        return 1
    fi
    for expected in \
        "ui/Planted.cpp:2: PlaySound (sound)" \
        "ui/Planted.cpp:3: AddToLine (popup queue)" \
        "ui/Planted.cpp:4: Show<PopupExport> (popup)" \
        "ui/Planted.cpp:5: Canvas<PopupShare> (popup)" \
        "ui/Planted.cpp:6: AnalyticsSystem::Rate1 (analytics)" \
        "ui/Planted.cpp:7: TouchTip (tutorial)"; do
        if [[ $out != *"$expected"* ]]; then
            echo "check-reactions self-test: missed $expected"
            missing=1
        fi
    done
    if (($(wc -l <<<"$out") != 6)); then
        echo "check-reactions self-test: expected six findings, got:"
        echo "$out"
        missing=1
    fi
    return $missing
}

if [[ ${1:-} == --self-test ]]; then
    self_test && echo "check-reactions self-test: the six planted calls were found"
    exit
fi
check src "src/" all-used
echo "check-reactions: no call outside the reaction tables but the ${#ALLOWED[@]} allowed ones"
