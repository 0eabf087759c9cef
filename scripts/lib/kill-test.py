#!/usr/bin/env python3
"""The driver of scripts/kill-test.sh: plays, kills and measures (see there)."""
import argparse
import datetime
import json
import os
import random
import shutil
import signal
import sqlite3
import statistics
import subprocess
import threading
import time
from fractions import Fraction

FRAME = 1 / 60
# Every this many rounds of a player the leave time is moved an hour back before the
# start, and the kill falls within the first seconds, around the offline payment.
OFFLINE_EVERY = 4
AWAY = datetime.timedelta(minutes=62)


def number(text):
    return Fraction(text) if text else Fraction(0)


class Store:
    """The data folder's store as the next start reads it."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "Preferences.sqlite")

    def read(self):
        db = sqlite3.connect(self.path)
        try:
            rows = dict(db.execute("SELECT Key, Value FROM Preferences"))
        finally:
            db.close()
        flag = int(rows.get("IsLoadBackupData", 0) or 0)
        primary = "GameSave2" if flag else "GameSave1"
        try:
            game = json.loads(rows[primary])
        except (KeyError, ValueError):
            return None, rows
        return game, rows

    def write_both(self, text):
        db = sqlite3.connect(self.path)
        try:
            with db:
                for key in ("GameSave1", "GameSave2"):
                    db.execute("UPDATE Preferences SET Value = ? WHERE Key = ?", (text, key))
        finally:
            db.close()


def stage(game):
    return game["SceneDatas"]["1"]


def progress(game):
    s = stage(game)
    return (s.get("Level", 1), len(s.get("DinosaurHave") or []))


def read_trace(path):
    lines = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) != 2 or not line.endswith("\n"):
                continue  # the kill cut the last line
            lines.append((float(parts[0]), number(parts[1])))
    return lines


def lost_seconds(trace, stored, before):
    """Seconds from the oldest money the store lacks to the kill; None: no match."""
    if not trace:
        return 0.0
    kill = trace[-1][0] + FRAME
    if trace[-1][1] == stored:
        return 0.0
    for i in range(len(trace) - 1, -1, -1):
        if trace[i][1] == stored:
            return kill - trace[i + 1][0]
    if stored == before:
        # Nothing of this run reached the store.
        first = next((t for t, m in trace if m != stored), None)
        return 0.0 if first is None else kill - first
    return None


class Results:
    def __init__(self):
        self.lock = threading.Lock()
        self.lost = []
        self.lost_money_seconds = []
        self.unmatched = 0
        self.data_lost = []
        self.offline_rounds = 0
        self.offline_stored = 0
        self.offline_untouched = 0
        self.double_pay = []
        self.kills = 0


def player(index, args, results, quota):
    rng = random.Random(args.seed * 1000 + index)
    folder = os.path.join(args.out, f"player{index}")
    shutil.copytree(args.seed_folder, folder)
    store = Store(folder)
    round_no = 0
    while True:
        with results.lock:
            if quota[0] <= 0:
                return
            quota[0] -= 1
        round_no += 1
        before, _ = store.read()
        offline = round_no % OFFLINE_EVERY == 0
        old_leave = None
        if offline:
            away = (datetime.datetime.now().astimezone() - AWAY).isoformat()
            stage(before)["LeaveStageTime"] = away
            store.write_both(json.dumps(before, separators=(",", ":"), ensure_ascii=False))
            before, _ = store.read()
            old_leave = away
        trace = os.path.join(folder, "trace.txt")
        log = open(os.path.join(args.out, f"player{index}.log"), "a")
        game = subprocess.Popen(
            [args.game, "--autoplay", "--realtime", "--hours", "10", "--renderer", "software",
             "--data-dir", folder, "--trace", trace, "--seed", str(args.seed + round_no)],
            stdout=log, stderr=subprocess.STDOUT)
        time.sleep(rng.uniform(0.3, 4.0) if offline else rng.uniform(1.0, 25.0))
        game.send_signal(signal.SIGKILL)
        game.wait()
        log.close()

        after, rows = store.read()
        lines = read_trace(trace)
        with results.lock:
            results.kills += 1
            if after is None:
                results.data_lost.append(f"player {index} round {round_no}: primary slot unreadable")
                continue
            if progress(after) < progress(before):
                results.data_lost.append(
                    f"player {index} round {round_no}: progress {progress(before)} -> {progress(after)}")
            stored = number(stage(after).get("Money"))
            if not offline:
                # (An offline round's unsaved payment is paid by the next start.)
                lost = lost_seconds(lines, stored, number(stage(before).get("Money")))
                if lost is None:
                    results.unmatched += 1
                else:
                    results.lost.append(lost)
                per = number(stage(after).get("MoneyPer"))
                if lines and per > 0 and lines[-1][1] >= stored:
                    results.lost_money_seconds.append(float((lines[-1][1] - stored) / per))
            else:
                results.offline_rounds += 1
                if stage(after).get("LeaveStageTime") == old_leave:
                    results.offline_untouched += 1
                    # The next start pays these minutes: nothing of them may be stored yet.
                    if (stage(after).get("Money") != stage(before).get("Money") or
                            stage(after).get("PlaceState") != stage(before).get("PlaceState")):
                        results.double_pay.append(f"player {index} round {round_no}")
                elif stored > number(stage(before).get("Money")):
                    results.offline_stored += 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--seed-folder", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--parallel", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    results = Results()
    quota = [args.kills]
    started = time.monotonic()
    players = [threading.Thread(target=player, args=(i, args, results, quota))
               for i in range(args.parallel)]
    for p in players:
        p.start()
    for p in players:
        p.join()
    lost = sorted(results.lost)
    money = sorted(results.lost_money_seconds)
    report = {
        "kills": results.kills,
        "wallSeconds": round(time.monotonic() - started, 1),
        "lostSeconds": {"median": statistics.median(lost) if lost else None,
                        "max": lost[-1] if lost else None,
                        "measured": len(lost), "unmatched": results.unmatched},
        "lostIncomeSeconds": {"median": statistics.median(money) if money else None,
                              "max": money[-1] if money else None},
        "savedDataLost": results.data_lost,
        "offline": {"rounds": results.offline_rounds, "paymentStored": results.offline_stored,
                    "leaveTimeUntouched": results.offline_untouched,
                    "storedWithTheOldLeaveTime": results.double_pay},
    }
    with open(os.path.join(args.out, "report.json"), "w") as f:
        json.dump(report, f, indent=2)
    print(json.dumps(report, indent=2))
    bad = results.data_lost or results.double_pay or (lost and lost[-1] > 10 + FRAME)
    print("kill-test:", "FAILED" if bad else "held", f"(report in {args.out}/report.json)")
    raise SystemExit(1 if bad else 0)


if __name__ == "__main__":
    main()
