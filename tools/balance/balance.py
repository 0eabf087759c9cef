#!/usr/bin/env python3
"""Writes the numeric game tables from a few parameters and plays the economy forward.

    python3 tools/balance/balance.py            # simulate and print the curves
    python3 tools/balance/balance.py --write    # also rewrite assets/tables/*.json

Tune the parameters below, never the JSON files: every number in the dinosaur, shop,
experience, level colour, clone and value tables comes from here. Standard library only.
"""
import argparse
import colorsys
import json
import math
import random
import struct
from pathlib import Path

# ---- parameters -------------------------------------------------------------------------
LEVELS = 36
STAGE = 1

PROFIT_1 = 10            # money per lap of the level-1 dinosaur (before the lap's x8)
PROFIT_GROWTH = 2.6      # profit ratio from one level to the next at level 1 ...
PROFIT_GROWTH_PEAK = 10.0 # ... rising linearly to this ratio at PROFIT_PEAK_LEVEL, then flat
PROFIT_PEAK_LEVEL = 12
SPEED_1 = 1.0            # Speed of level 1; a lap takes 13 / Speed seconds
SPEED_STEP = 0.04        # added per level (level 36 runs at 2.4)

COST_1 = 500             # least base price
WAIT = {1: 60, 2: 120, 7: 35}  # level: seconds of income that one purchase of that level costs
                         # while the buy button sells it (linear between the levels, then flat);
                         # level 1 at 60 keeps the tutorial's two purchases within the 2000
RUNNER_SHARE = 1.35      # income of a track relative to its best runner alone
BUY_GAP = 5              # the buy button sells this many levels below the best (half the
                         # best's level until then)
BOX_GAP = 3              # boxes bring at most this many levels below the best ...
BOX_GAP_STEP = 10        # ... one level lower every this many levels

UNLOCK_FREE_ROWS = 3     # shop rows always buyable
UNLOCK_GAP = 3           # row L unlocks with the dinosaur of level L + gap
DISCOUNT_GAP = 3         # the discount offer of row L shows while the best is L + gap
FREE_GAP = 4             # the free offer of row L shows while the best is L + gap

EXP_BASE = 4             # experience to leave level n: base + a * (n - 1) ** power
EXP_A = 4.0
EXP_POWER = 1.3
EXP_LEVELS = 200

VALUES = {
    "SpeedUp_Second": 240,
    "Profit5X_Second": 120,
    "OfflineMin_Min": 3,
    "OfflineMax_Min": 240,
    "OfflineTimeAdd2X_Min": 120,
    "OfflineTimeAdd4X_Min": 240,
    "OfflineTimeAdd8X_Min": 480,
    "OfflineCloneBox_Min": 31,
    "UpgradeProbability": 0.3,
    "BonusObjectSpeed": 1.5,
}

# Game rules the simulation follows (fixed by the game code, not by the tables).
START_MONEY = 2000
LAP_UNITS = 13.0         # 2 straights of 6 at 3/s = 4 s, 2 half circles at 40 deg/s = 9 s
LAP_FACTOR = 8
FULL_TRACK_BONUS = 1.1
GROWTH_LEVEL1 = float(struct.unpack("f", struct.pack("f", 1.07))[0])
GROWTH_LEVELN = float(struct.unpack("f", struct.pack("f", 1.175))[0])
TUTORIAL_SECONDS = 45    # the cloner waits until the tutorial's track tip is done
SHOP_FROM_LEVEL = 6      # the shop button shows with the level-6 dinosaur
TIRO_LEVEL = 12
DISCOUNT_FACTOR = 0.8    # a discount pays 80 % of the next purchase
# Shares of the offers the simulated player takes (the rest are ignored): the discount and
# free offers of the shop rows, and the upgrade offer after a shop purchase.
DISCOUNT_SHARE = 0.5
FREE_SHARE = 0.5
UPGRADE_SHARE = 0.5


def buy_gap(best):
    """How many levels below the best the buy button sells: half the best's level at first,
    so that early purchases keep pace with the runners."""
    return min(BUY_GAP, best // 2)


def clone_range(best):
    """Levels of boxes (Min..Max) and of the buy button (Min) while the best dinosaur has
    level `best`. Boxes bring up to BOX_GAP below the best, one level lower every
    BOX_GAP_STEP levels, never below the buy button."""
    low = max(1, best - buy_gap(best))
    high = max(low, best - BOX_GAP - (best - 1) // BOX_GAP_STEP)
    return low, high


# ---- tables -----------------------------------------------------------------------------
def three_digits(x):
    """A round price: three significant digits, as an integer."""
    if x < 1000:
        return int(round(x))
    digits = int(math.floor(math.log10(x))) - 2
    return int(round(x / 10 ** digits)) * 10 ** digits


def profit_ratio(level):
    t = min(1.0, (level - 1) / (PROFIT_PEAK_LEVEL - 1))
    return PROFIT_GROWTH + (PROFIT_GROWTH_PEAK - PROFIT_GROWTH) * t


def profits():
    out, p = [], float(PROFIT_1)
    for level in range(1, LEVELS + 1):
        out.append(three_digits(p))
        p *= profit_ratio(level)
    return out


def stage_income(best, profit, speed):
    """Money per second of a full track whose best runner has level `best`."""
    return profit[best - 1] * LAP_FACTOR * FULL_TRACK_BONUS * speed[best - 1] / LAP_UNITS * RUNNER_SHARE


def wait_seconds(level):
    """Linear between the knots of WAIT, flat past the last."""
    knots = sorted(WAIT.items())
    for (l0, w0), (l1, w1) in zip(knots, knots[1:]):
        if level <= l1:
            return w0 + (w1 - w0) * max(0, level - l0) / (l1 - l0)
    return knots[-1][1]


def costs(profit, speed):
    """Level L costs WAIT(L) seconds of the income of a full track at the stages whose buy
    button sells L (their geometric mean: a level sold at two stages is dear at the first and
    cheap at the second by the same factor). Levels the button never sells cost twice the
    level below, the same price per merge unit as the last level it sells: the shop's top
    rows stay worth buying once the chain ends, and a sold dinosaur pays what its units
    cost."""
    out = []
    for level in range(1, LEVELS + 1):
        stages = [b for b in range(level, LEVELS + 1) if clone_range(b)[0] == level]
        if not stages:
            out.append(three_digits(2 * out[-1]))
            continue
        income = math.prod(stage_income(b, profit, speed) for b in stages) ** (1 / len(stages))
        out.append(three_digits(max(COST_1, wait_seconds(level) * income)))
    return out


def speeds():
    return [round(SPEED_1 + SPEED_STEP * (n - 1), 2) for n in range(1, LEVELS + 1)]


def sound(level):
    if level <= 8:
        return 1
    if level <= 20:
        return 2
    if level <= 30:
        return 3
    return 4


def dino_id(level):
    return f"Dinosaur{STAGE}_{level}"


def exp_need(level):
    return int(round(EXP_BASE + EXP_A * (level - 1) ** EXP_POWER))


def contrast_with_white(rgb):
    def channel(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    lum = 0.2126 * r + 0.7152 * g + 0.0722 * b
    return 1.05 / (lum + 0.05)


def badge_colour(level):
    """Hues spread by the golden angle; darkened until white text has 4.5:1 contrast."""
    hue = ((level - 1) * 137.508) % 360 / 360
    sat = 0.55 + 0.35 * (level - 1) / (LEVELS - 1)  # higher levels a little more saturated
    value = 0.85
    while True:
        rgb = [round(c * 255) for c in colorsys.hsv_to_rgb(hue, sat, value)]
        if contrast_with_white([c / 255 for c in rgb]) >= 4.5:
            return "".join(f"{c:02X}" for c in rgb)
        value -= 0.01


def build_tables():
    profit, speed = profits(), speeds()
    cost = costs(profit, speed)
    dinos, shop, colours, clone = {}, {}, {}, {}
    for n in range(1, LEVELS + 1):
        dinos[dino_id(n)] = {
            "Asset": f"Dino{n:02d}",
            "LocalName": f"DinoName_{n}",
            "LocalInfo": f"DinoInfo_{n}",
            "Stage": STAGE,
            "Level": n,
            "Next": dino_id(n + 1) if n < LEVELS else "None",
            "Speed": speed[n - 1],
            "Profit": str(profit[n - 1]),
            "Photo": f"Dino{n:02d}_Photo",
            "Sound": sound(n),
        }
        unlock = "None" if n <= UNLOCK_FREE_ROWS else (
            dino_id(n + UNLOCK_GAP) if n + UNLOCK_GAP <= LEVELS else "Lock")
        shop[dino_id(n)] = {
            "Stage": STAGE,
            "Cost": str(cost[n - 1]),
            "Unlock": unlock,
            "AdsDiscount": dino_id(n + DISCOUNT_GAP) if n + DISCOUNT_GAP <= LEVELS else "",
            "AdsFree": dino_id(n + FREE_GAP) if n + FREE_GAP <= LEVELS else "",
        }
        colours[str(n)] = {"PlaceColor": badge_colour(n)}
        low, high = clone_range(n)
        clone[str(n)] = {"Min": low, "Max": high}
    exp = {str(n): {"Exp": exp_need(n)} for n in range(1, EXP_LEVELS + 1)}
    return {
        "DinosaurTable": dinos,
        "ShopTable": shop,
        "ExpTable": exp,
        "LevelColorTable": colours,
        "CloneTable": clone,
        "ValueTable": {"Common": VALUES},
    }


# ---- simulation -------------------------------------------------------------------------
class Economy:
    """A player who keeps the track full, merges at once, opens every box, taps the bonus
    runner and buys the best-value dinosaur (button or shop row) whenever one is affordable,
    until the track runs only dinosaurs of the last level. It takes the shop's discount,
    free and upgrade offers in the stated shares; no other ads, no boosts."""

    def __init__(self, tables, seed):
        self.rng = random.Random(seed)
        d = tables["DinosaurTable"]
        s = tables["ShopTable"]
        self.profit = [0] + [int(d[dino_id(n)]["Profit"]) for n in range(1, LEVELS + 1)]
        self.speed = [0] + [d[dino_id(n)]["Speed"] for n in range(1, LEVELS + 1)]
        self.cost = [0] + [int(s[dino_id(n)]["Cost"]) for n in range(1, LEVELS + 1)]
        self.unlock = [0] + [self.unlock_level(s[dino_id(n)]["Unlock"]) for n in range(1, LEVELS + 1)]
        level_of = lambda u: int(u.split("_")[1]) if "_" in u else 0
        self.discount_at = [0] + [level_of(s[dino_id(n)]["AdsDiscount"]) for n in range(1, LEVELS + 1)]
        self.free_at = [0] + [level_of(s[dino_id(n)]["AdsFree"]) for n in range(1, LEVELS + 1)]
        self.upgrade_p = tables["ValueTable"]["Common"]["UpgradeProbability"]
        self.discount = set()    # levels with a pending discount
        self.offers_seen = set() # (kind of offer, row, best) already decided
        self.sold = 0.0
        self.clone = {int(k): (v["Min"], v["Max"]) for k, v in tables["CloneTable"].items()}
        self.exp_need = {int(k): v["Exp"] for k, v in tables["ExpTable"].items()}
        self.money = float(START_MONEY)
        self.earned = 0.0
        self.level, self.exp = 1, 0
        self.best = 1
        self.dinos = []          # levels of the dinosaurs on the board (runners included)
        self.times = {}          # purchases per level
        self.t = 0.0
        self.next_clone = TUTORIAL_SECONDS + self.rng.uniform(15, 25)
        self.first_reach = {1: 0.0}
        self.level_times = {1: 0.0}
        self.buy_waits = []      # (time, seconds of income the chosen buy cost)
        self.letters = None      # (time, best) when the money first shows letters (10^18)
        self.filled = None       # time when every track place runs a dinosaur of the last level

    @staticmethod
    def unlock_level(u):
        if u == "None":
            return 0
        if u == "Lock":
            return LEVELS + 1
        return int(u.split("_")[1])

    def places(self):
        return min(self.level + 3, 15)

    def track(self):
        return min(self.level, 10)

    def income(self):
        runners = sorted(self.dinos, reverse=True)[: self.track()]
        bonus = FULL_TRACK_BONUS if len(runners) >= self.track() > 1 else 1.0
        return sum(self.profit[n] * LAP_FACTOR * bonus * self.speed[n] / LAP_UNITS for n in runners)

    def price(self, level):
        g = GROWTH_LEVEL1 if level == 1 else GROWTH_LEVELN
        grown = round(self.cost[level] * g ** self.times.get(level, 0))
        return round(grown * DISCOUNT_FACTOR) if level in self.discount else grown

    def sale(self, level):
        """What selling pays: at most the base price, and at most half of the cheapest way
        to make the dinosaur from purchases, each part at the least of its base price and
        its price now."""
        cheapest = min(min(self.cost[k], self.price(k)) * 2 ** (level - k) for k in range(1, level + 1))
        return min(self.cost[level], cheapest // 2)

    def take_offers(self):
        """The rows' discount and free offers shown for the best dinosaur, each decided once."""
        if self.best < SHOP_FROM_LEVEL:
            return
        for n in range(1, LEVELS + 1):
            if self.unlock[n] > self.best:
                continue
            if self.discount_at[n] == self.best and n not in self.discount and \
                    ("d", n, self.best) not in self.offers_seen:
                self.offers_seen.add(("d", n, self.best))
                if self.rng.random() < DISCOUNT_SHARE:
                    self.discount.add(n)
            if self.free_at[n] == self.best and ("f", n, self.best) not in self.offers_seen \
                    and len(self.dinos) < self.places():
                self.offers_seen.add(("f", n, self.best))
                if self.rng.random() < FREE_SHARE:
                    self.dinos.append(n)
                    self.merge_all()

    def add_money(self, amount):
        self.money += amount
        self.earned += amount

    def level_reward(self, level):
        if level <= TIRO_LEVEL:
            return 10 * self.profit[level]
        target = self.best - 4 if self.best - 4 > 1 else 1
        return self.cost[target] + level * 100000 + 200000

    def add_exp(self, exp):
        self.exp += exp
        need = self.exp_need[self.level]
        if self.exp >= need:
            self.exp -= need
            self.level += 1
            self.level_times[self.level] = self.t
            self.add_money(round(self.level_reward(self.level)))

    def merge_all(self):
        merged = True
        while merged:
            merged = False
            for n in sorted(set(self.dinos)):
                if n < LEVELS and self.dinos.count(n) >= 2:
                    self.dinos.remove(n)
                    self.dinos.remove(n)
                    self.dinos.append(n + 1)
                    if n + 1 > self.best:
                        self.best = n + 1
                        self.first_reach[self.best] = self.t
                    self.add_exp(n)
                    merged = True
                    break

    def options(self):
        low = self.clone[self.best][0]
        opts = {low}
        if self.best >= SHOP_FROM_LEVEL:
            opts |= {n for n in range(low, LEVELS + 1) if self.unlock[n] <= self.best}
        return opts

    def track_filled(self):
        """Every track place runs a dinosaur of the last level: income is at its top and
        nothing left to buy can raise it."""
        return self.dinos.count(LEVELS) >= self.track()

    def buy(self):
        while len(self.dinos) < self.places() and not self.track_filled():
            choices = [(2 ** (n - 1) / self.price(n), n) for n in self.options()]
            value, n = max(choices)
            p = self.price(n)
            if p > self.money:
                # the best buy is out of reach: wait for it rather than fill places with less
                return
            self.buy_waits.append((self.t, p / max(self.income(), 1e-9)))
            self.money -= p
            self.times[n] = self.times.get(n, 0) + 1
            self.discount.discard(n)
            shop_row = n != self.clone[self.best][0]
            # the upgrade roll of a shop purchase: the row whose unlock is the best kind
            if shop_row and self.rng.random() <= self.upgrade_p and \
                    self.unlock[n] == self.best and n < LEVELS and self.rng.random() < UPGRADE_SHARE:
                n += 1
            self.dinos.append(n)
            self.merge_all()

    def make_room(self):
        """A full board with nothing to merge: sell the lowest dinosaur below the buy level."""
        low = self.clone[self.best][0]
        if len(self.dinos) >= self.places() and min(self.dinos) < low:
            n = min(self.dinos)
            self.dinos.remove(n)
            paid = self.sale(n)
            self.sold += paid
            self.add_money(paid)

    def clone_event(self):
        if self.rng.random() <= 0.3:
            if self.rng.random() >= 0.3:  # the other draws offer an ad: ignored here
                mult = sum(self.rng.choice([1.0, 1.1, 1.2, 1.3, 1.4, 1.5]) for _ in range(5))
                self.add_money(round(self.profit[self.best] * LAP_FACTOR * mult))
        elif len(self.dinos) < self.places():
            low, high = self.clone[self.best]
            self.dinos.append(self.rng.randint(low, high))
            self.merge_all()
        self.next_clone = self.t + self.rng.uniform(15, 25)

    def run(self, seconds, report_minutes):
        # the tutorial: two purchases of level 1, a merge, the level-2 dinosaur on the track
        for _ in range(2):
            self.money -= self.price(1)
            self.times[1] = self.times.get(1, 0) + 1
            self.dinos.append(1)
        self.merge_all()
        rows, step = [], 1.0
        report = sorted(report_minutes)
        while self.t < seconds:
            self.t += step
            self.add_money(self.income() * step)
            if self.t >= self.next_clone:
                self.make_room()
                self.clone_event()
            self.take_offers()
            self.buy()
            if self.letters is None and self.money >= 1e18:
                self.letters = (self.t, self.best)
            if self.filled is None and self.track_filled():
                self.filled = self.t
            while report and self.t >= report[0] * 60:
                rows.append(self.snapshot(report.pop(0)))
        return rows

    def snapshot(self, minute):
        recent = [w for (t, w) in self.buy_waits if t > self.t - 600]
        return {
            "minute": minute,
            "best": self.best,
            "level": self.level,
            "money": self.money,
            "earned": self.earned,
            "income": self.income(),
            # no purchase in ten minutes: "full" once the track is full of the last level,
            # otherwise the economy has stalled
            "wait": sum(recent) / len(recent) if recent else (math.inf if self.filled else math.nan),
        }


# ---- output -----------------------------------------------------------------------------
SUFFIXES = ["", "K", "M", "B", "T", "Q"]


def short(x):
    """Money as the game shows it (K, M, B, T, Q, then aa, bb ...)."""
    x = int(x)
    digits = len(str(x))
    if digits < 5:
        return str(x)
    g = (digits - 1) // 3
    head = str(x)[:4]
    lead = digits - 3 * g
    mant = head[:lead] + "." + head[lead:4]
    if g < len(SUFFIXES):
        return mant + SUFFIXES[g]
    c = g - 6
    return mant + chr(ord("a") + c % 26) * 2 if c < 78 else mant + f"e{3 * g}"


def check_no_loop(tables, seeds=range(1, 41), steps=400):
    """Random sequences of purchases (button, shop rows, discounts), merges and sales from
    several stages of the game: money never ends above where it started. Level rewards are
    left out: they pay for progress, not for trading."""
    worst = -math.inf
    for seed in seeds:
        for best in (6, 12, 20, 30):
            e = Economy(tables, seed)
            rng = e.rng
            e.best = best
            e.times = {n: rng.randint(0, 12) for n in range(1, LEVELS + 1)}
            e.money = start = 0  # exact integers: every price and sale is whole
            owned = []
            for _ in range(steps):
                act = rng.random()
                rows = [n for n in e.options()]
                if act < 0.45:
                    n = rng.choice(rows)
                    if rng.random() < 0.2:
                        e.discount.add(n)
                    e.money -= e.price(n)
                    e.times[n] = e.times.get(n, 0) + 1
                    e.discount.discard(n)
                    owned.append(n)
                elif act < 0.75:
                    pairs = [n for n in set(owned) if owned.count(n) >= 2 and n < LEVELS]
                    if pairs:
                        n = rng.choice(pairs)
                        owned.remove(n)
                        owned.remove(n)
                        owned.append(n + 1)
                elif owned:
                    n = rng.choice(owned)
                    if n != e.best:
                        owned.remove(n)
                        e.money += e.sale(n)
                worst = max(worst, e.money - start)
            for n in list(owned):
                if n != e.best:
                    e.money += e.sale(n)
            worst = max(worst, e.money - start)
    return worst


def print_report(tables, seeds):
    minutes = [1, 2, 3, 5, 10, 15, 20, 30, 45, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330,
               360, 480, 720, 1440]
    runs = [Economy(tables, seed) for seed in seeds]
    results = [e.run(minutes[-1] * 60, minutes) for e in runs]
    print(f"Simulation, median of {len(seeds)} seeded runs "
          "(best = highest dinosaur level, wait = seconds of income per purchase, last 10 min)")
    print(f"{'minutes':>7} {'best':>4} {'level':>5} {'money':>10} {'earned':>10} {'income/s':>10} {'wait s':>7}")
    for i, minute in enumerate(minutes):
        col = lambda k: sorted(r[i][k] for r in results)[len(results) // 2]
        waits = [r[i]["wait"] for r in results]
        if any(map(math.isnan, waits)):
            wait = "stall"
        else:
            w = sorted(waits)[len(waits) // 2]
            wait = "full" if math.isinf(w) else f"{w:.0f}"
        print(f"{minute:>7} {col('best'):>4} {col('level'):>5} {short(col('money')):>10} "
              f"{short(col('earned')):>10} {short(col('income')):>10} {wait:>7}")
    print()
    print("First time each dinosaur level is reached (median minutes), player level then:")
    line = []
    for n in range(2, LEVELS + 1):
        reach = sorted(e.first_reach.get(n, float("inf")) for e in runs)[len(runs) // 2]
        if math.isinf(reach):
            break
        lv = max(k for k, t in runs[0].level_times.items() if t <= reach) if runs[0].level_times else 1
        line.append(f"L{n}: {reach / 60:.1f} min (lv {lv})")
    for i in range(0, len(line), 4):
        print("  " + ";  ".join(line[i:i + 4]))
    print()
    print("Player level reached (median minutes):")
    line = []
    for lv in [2, 3, 5, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60]:
        t = sorted(e.level_times.get(lv, float("inf")) for e in runs)[len(runs) // 2]
        if math.isinf(t):
            break
        line.append(f"{lv}: {t / 60:.1f}")
    print("  " + ";  ".join(line))
    t18 = sorted(e.letters for e in runs if e.letters)[len(runs) // 2]
    print(f"Money first shows letters (10^18) at {t18[0] / 60:.1f} min, best dinosaur level {t18[1]}")
    filled = sorted(e.filled or math.inf for e in runs)[len(runs) // 2]
    print(f"Every track place runs a level-{LEVELS} dinosaur at {filled / 60:.1f} min "
          "(\"full\": income at its top, nothing left to buy)")
    return runs


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--write", action="store_true", help="rewrite assets/tables/*.json")
    ap.add_argument("--seeds", type=int, default=5)
    args = ap.parse_args()
    tables = build_tables()
    if args.write:
        out = Path(__file__).resolve().parents[2] / "assets" / "tables"
        out.mkdir(parents=True, exist_ok=True)
        for name, table in tables.items():
            (out / f"{name}.json").write_text(json.dumps(table, indent=2, ensure_ascii=False) + "\n")
            print(f"wrote {out / (name + '.json')}")
    runs = print_report(tables, range(1, args.seeds + 1))
    sold = sorted(e.sold for e in runs)[len(runs) // 2]
    print(f"Sales paid {short(sold)} over the run (median)")
    gain = check_no_loop(tables)
    print(f"No money loop: buying, merging and selling in random orders from four stages "
          f"{'never gains money' if gain <= 0 else 'GAINS ' + short(gain)}")
    if gain > 0:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
