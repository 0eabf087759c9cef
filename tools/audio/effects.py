"""Sound effects and dinosaur voices, one function per clip name."""

import random

from synth import noise, note, resonate, silence, tone


def chime(out, start, names, step, wave="bell", volume=0.35, length=0.35, decay=0.12):
    for k, name in enumerate(names):
        tone(out, start + k * step, length, note(name), wave=wave, volume=volume, decay=decay)
    return out


def coin(out, start, low="B5", high="E6", volume=0.4):
    # The classic two-step coin: a short low note jumping to a ringing high one.
    tone(out, start, 0.06, note(low), wave="square", volume=volume * 0.8, release=0.01)
    tone(out, start + 0.055, 0.22, note(high), wave="square", volume=volume, decay=0.07)
    return out


def click(out, start, rng, volume=0.25):
    noise(out, start, 0.012, rng, volume=volume, cutoff0=6000, decay=0.004)
    return out


def add_money(rng):
    return coin(silence(0.3), 0, "B5", "E6")


def bonus_coins(rng):
    out = silence(0.62)
    for k, (low, high) in enumerate([("G5", "C6"), ("A5", "D6"), ("B5", "E6"), ("C6", "G6"), ("D6", "A6")]):
        coin(out, k * 0.08, low, high, 0.3)
    return out


def shop_money_buy(rng):
    out = silence(0.34)
    click(out, 0, rng, 0.4)
    noise(out, 0.01, 0.08, rng, volume=0.25, cutoff0=9000, cutoff1=3000, decay=0.03)
    coin(out, 0.07, "C6", "G6", 0.35)
    return out


def ads_finish(rng):
    out = silence(0.7)
    chime(out, 0, ["C6", "E6", "G6", "C7"], 0.07, wave="square", volume=0.22, length=0.3, decay=0.1)
    chime(out, 0.3, ["G6", "C7"], 0.05, volume=0.25, length=0.4, decay=0.15)
    return out


def box_drop(rng):
    out = silence(0.34)
    tone(out, 0, 0.3, 190, 55, wave="sine", volume=0.8, decay=0.08, curve=0.6)
    noise(out, 0, 0.14, rng, volume=0.5, cutoff0=1400, cutoff1=200, decay=0.04)
    tone(out, 0.06, 0.1, note("E5"), wave="triangle", volume=0.12, decay=0.04)
    return out


def button_yes(rng):
    out = silence(0.12)
    click(out, 0, rng)
    tone(out, 0.004, 0.1, note("E5"), note("B5"), wave="triangle", volume=0.45, decay=0.04)
    return out


def button_no(rng):
    out = silence(0.12)
    click(out, 0, rng)
    tone(out, 0.004, 0.1, note("B4"), note("E4"), wave="triangle", volume=0.45, decay=0.04)
    return out


def bonus_show(rng):
    out = silence(0.7)
    tone(out, 0, 0.5, note("C5"), note("C7"), wave="triangle", volume=0.25, attack=0.05, release=0.15,
         vibrato=0.02, vibrato_rate=14, curve=1.4)
    for k in range(8):
        tone(out, 0.08 + k * 0.06, 0.18, note("C7") * (1 + 0.06 * (k % 3)), wave="bell", volume=0.12, decay=0.06)
    return out


def fuse(rng):
    out = silence(0.5)
    noise(out, 0, 0.22, rng, volume=0.3, attack=0.15, release=0.03, cutoff0=500, cutoff1=6000)
    tone(out, 0.2, 0.06, 140, 600, wave="sine", volume=0.7, release=0.02)
    tone(out, 0.22, 0.26, note("G5"), note("G6"), wave="square", volume=0.22, decay=0.1, curve=0.5)
    return out


def open_box(rng):
    out = silence(0.5)
    tone(out, 0, 0.06, 220, 900, wave="sine", volume=0.7, release=0.02)
    noise(out, 0, 0.05, rng, volume=0.35, cutoff0=5000, decay=0.015)
    chime(out, 0.06, ["E6", "G6", "C7"], 0.06, volume=0.28, length=0.3, decay=0.09)
    return out


def level_up(rng):
    out = silence(1.25)
    for k, name in enumerate(["C5", "E5", "G5"]):
        tone(out, k * 0.12, 0.14, note(name), wave="square", volume=0.28, release=0.03)
    for name in ("C5", "E5", "G5", "C6"):
        tone(out, 0.36, 0.8, note(name), wave="square", volume=0.13, attack=0.01, release=0.25, decay=0.5,
             vibrato=0.004)
    chime(out, 0.38, ["C7", "G6", "E7"], 0.09, volume=0.12, length=0.5, decay=0.2)
    return out


def new_item(rng):
    out = silence(0.9)
    chime(out, 0, ["G5", "C6", "E6", "G6", "C7"], 0.07, volume=0.3, length=0.5, decay=0.18)
    return out


def new_dinosaur1(rng):
    # The reveal after the fuse: whoosh into a pop and a chime.
    out = silence(0.85)
    noise(out, 0, 0.35, rng, volume=0.3, attack=0.25, release=0.05, cutoff0=400, cutoff1=7000)
    tone(out, 0.33, 0.08, 120, 700, wave="sine", volume=0.7, release=0.03)
    chime(out, 0.36, ["C6", "E6", "G6", "C7"], 0.05, volume=0.22, length=0.45, decay=0.15)
    return out


def new_dinosaur2(rng):
    out = silence(1.0)
    for k, (name, length) in enumerate([("G5", 0.12), ("C6", 0.12), ("E6", 0.5)]):
        tone(out, k * 0.13, length, note(name), wave="square", volume=0.26, release=0.05, decay=0.3)
    tone(out, 0.26, 0.6, note("C5"), wave="triangle", volume=0.25, release=0.2, decay=0.4)
    return out


def offline(rng):
    out = silence(0.8)
    chime(out, 0, ["E5", "G5", "C6"], 0.12, wave="triangle", volume=0.35, length=0.45, decay=0.2)
    chime(out, 0.24, ["C7"], 0.1, volume=0.15, length=0.5, decay=0.2)
    return out


def rate(rng):
    out = silence(0.6)
    tone(out, 0, 0.25, note("E6"), wave="bell", volume=0.4, decay=0.12)
    tone(out, 0.14, 0.4, note("C7"), wave="bell", volume=0.4, decay=0.16)
    return out


# ---------------------------------------------------------------- voices

# Size name -> (base pitch, formant, length, growl noise): small ones chirp, large ones rumble.
VOICES = {
    "None": (420.0, 1200.0, 0.18, 0.0),
    "Small": (900.0, 2200.0, 0.16, 0.0),
    "Medium": (380.0, 1100.0, 0.26, 0.08),
    "Large": (150.0, 600.0, 0.4, 0.25),
    "ExtraLarge": (85.0, 380.0, 0.55, 0.4),
}


def voice(size, variant, seed):
    """A creature call: a pitch contour through a formant, with growl noise for the big ones.

    variant 1 rises then falls, variant 2 is a double call; 0 is the short tap reply."""
    rng = random.Random(seed)
    base, formant, length, growl = VOICES[size]
    if variant == 0:
        length *= 0.6
    out = silence(length + 0.05)
    if variant == 2:
        half = length * 0.45
        for k in range(2):
            tone(out, k * (half + 0.03), half, base * (1.1 + 0.15 * k), base * (1.35 + 0.1 * k), wave="saw",
                 volume=0.5, attack=0.01, release=0.05, vibrato=0.03, vibrato_rate=18, curve=0.7)
    else:
        tone(out, 0, length, base * 1.25, base * 0.85, wave="saw", volume=0.5, attack=0.015,
             release=length * 0.4, vibrato=0.025 + growl * 0.05, vibrato_rate=9 + 20 * growl, curve=0.6)
    if growl:
        noise(out, 0, length, rng, volume=growl, attack=0.03, release=length * 0.4, cutoff0=formant * 0.8)
    return resonate(out, formant, q=3.0)


def voice_clips():
    clips = {}
    for index, size in enumerate(VOICES):
        clips["DinosaurDrag_%s_1" % size] = lambda s=size, i=index: voice(s, 1, 100 + i)
        clips["DinosaurDrag_%s_2" % size] = lambda s=size, i=index: voice(s, 2, 200 + i)
        clips["DinosaurTap_%s" % size] = lambda s=size, i=index: voice(s, 0, 300 + i)
    # The numbered ids stand for the five sizes in order; the tap id is the medium reply.
    for index, size in enumerate(VOICES):
        clips["DinosaurDrag%d" % (index + 1)] = lambda s=size, i=index: voice(s, 1, 100 + i)
    clips["DinosaurTap"] = lambda: voice("Medium", 0, 301)
    return clips


def effect_clips():
    named = {
        "AddMoney": add_money, "AdsFinish": ads_finish, "BoxDrop": box_drop, "ButtonYes": button_yes,
        "ButtonNo": button_no, "BonusCoins": bonus_coins, "BonusShow": bonus_show, "Fuse": fuse,
        "LevelUp": level_up, "NewItem": new_item, "NewDinosaur1": new_dinosaur1,
        "NewDinosaur2": new_dinosaur2, "Offline": offline, "OpenBox": open_box, "Rate": rate,
        "ShopMoneyBuy": shop_money_buy,
    }
    clips = {}
    for index, (name, build) in enumerate(named.items()):
        clips[name] = lambda b=build, i=index: b(random.Random(1000 + i))
    clips.update(voice_clips())
    return clips
