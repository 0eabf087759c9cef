# Sourced by the measuring scripts: played_game DIR HOURS has the bot play HOURS game-hours
# headless into the data folder DIR, then stamps the saved game's times as if the player
# had left it just now. The bot's clock starts on a fixed day, so the game would otherwise
# find the player hours or days away and open the offline popup at its start.
played_game() {
  local folder=$1 hours=$2
  "$game" --headless --autoplay --hours "$hours" --seed 1 --data-dir "$folder" >/dev/null 2>&1
  python3 - "$folder/Preferences.sqlite" <<'PY'
import datetime, re, sqlite3, sys
now = datetime.datetime.now().astimezone().isoformat(timespec="microseconds")
store = sqlite3.connect(sys.argv[1])
for key, value in store.execute("SELECT Key, Value FROM Preferences WHERE Key LIKE 'GameSave%'").fetchall():
    value = re.sub(r'"(CloseAppTime|LeaveStageTime)":"[^"]*"', lambda m: f'"{m[1]}":"{now}"', value)
    store.execute("UPDATE Preferences SET Value = ? WHERE Key = ?", (value, key))
store.commit()
PY
}
