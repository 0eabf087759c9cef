#!/usr/bin/env python3
"""Turns a desktop game's preference database into the browser's stored copy of it
(the text the page keeps under dinolaps.prefs.0), so that a game played on the desktop
(by the bot, say) can be opened in the browser. Usage: seed-prefs.py Preferences.sqlite"""
import json
import sqlite3
import sys

MAGIC = "dinolaps-preferences 1"


def fnv1a64(data: bytes) -> int:
    h = 0xCBF29CE484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def main() -> None:
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    document = {key: value for key, value in db.execute("SELECT Key, Value FROM Preferences")}
    payload = json.dumps(document, ensure_ascii=True, separators=(",", ":"), sort_keys=True)
    data = payload.encode("ascii")
    sys.stdout.write(f"{MAGIC} 1 {len(data)} {fnv1a64(data):016x}\n{payload}")


if __name__ == "__main__":
    main()
