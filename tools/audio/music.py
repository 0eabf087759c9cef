"""The two music loops, composed as note patterns in C major and synthesised.

"Common" is relaxed (96 BPM), "SpeedUp" faster and brighter (144 BPM) over the same chords,
so switching between them feels natural. Both loops are 40 s and seamless: note tails that run
past the end are wrapped round to the start.
"""

import random

from synth import RATE, noise, tone

SCALE = [0, 2, 4, 5, 7, 9, 11]  # C major
CHORDS = {"C": [0, 4, 7], "Am": [9, 12, 16], "F": [5, 9, 12], "G": [7, 11, 14], "Em": [4, 7, 11]}
SECTIONS = {"A": ["C", "Am", "F", "G"], "B": ["F", "G", "Em", "Am"], "C": ["F", "G", "F", "G"]}


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def scale_notes(low, high):
    return [m for m in range(low, high + 1) if m % 12 in SCALE]


def motif(rng, chord, steps, low, high, rest_chance):
    """One bar of melody on an eighth (or sixteenth) grid: chord tones on the strong steps,
    scale steps in between, the odd rest. Returns (step, length in steps, midi)."""
    pool = scale_notes(low, high)
    tones = [m for m in pool if (m % 12) in [c % 12 for c in CHORDS[chord]]]
    notes = []
    current = rng.choice(tones)
    step = 0
    while step < steps:
        strong = step % (steps // 4) == 0
        if not strong and rng.random() < rest_chance:
            step += 1
            continue
        if strong:
            current = min(tones, key=lambda m: (abs(m - current), rng.random()))
        else:
            index = pool.index(min(pool, key=lambda m: abs(m - current)))
            index = max(0, min(len(pool) - 1, index + rng.choice([-2, -1, 1, 1, 2])))
            current = pool[index]
        length = 2 if strong and rng.random() < 0.5 else 1
        notes.append((step, min(length, steps - step), current))
        step += length
    return notes


def compose(style):
    rng = random.Random(style["seed"])
    beat = 60.0 / style["bpm"]
    bar = beat * 4
    chords = [c for section in style["form"] for c in SECTIONS[section]]
    total = len(chords) * bar
    out = [0.0] * int(round(total * RATE))
    steps = style["melody_steps"]
    motifs = {}

    for index, chord in enumerate(chords):
        start = index * bar
        root = 48 + CHORDS[chord][0] % 12  # C3 area

        # Pad: the triad, softly, across the whole bar.
        for interval in CHORDS[chord]:
            tone(out, start, bar + 0.25, freq(60 + interval), wave="triangle", volume=style["pad"],
                 attack=0.2, release=0.35, wrap=True)

        # Bass.
        for offset, length, up in style["bass"]:
            midi = root - 12 + (12 if up == "8" else 7 if up == "5" else 0)
            tone(out, start + offset * beat, length * beat, freq(midi), wave="triangle", volume=style["bass_volume"],
                 attack=0.01, release=0.05, decay=style["bass_decay"], wrap=True)

        # Arpeggio (SpeedUp only): chord tones up and down in sixteenths.
        if style["arpeggio"]:
            pattern = CHORDS[chord] + [CHORDS[chord][0] + 12] + CHORDS[chord][::-1][1:]
            for k in range(16):
                midi = 72 + pattern[k % len(pattern)]
                tone(out, start + k * beat / 4, beat / 4, freq(midi), wave="square", volume=style["arpeggio"],
                     release=0.02, decay=0.06, wrap=True)

        # Melody: a motif per chord and section position, reused when the section comes back.
        key = (chord, index % 4)
        if key not in motifs:
            motifs[key] = motif(rng, chord, steps, style["melody_low"], style["melody_high"], style["rest"])
        step_time = bar / steps
        for step, length, midi in motifs[key]:
            tone(out, start + step * step_time, length * step_time * 0.95, freq(midi), wave=style["lead"],
                 volume=style["lead_volume"], attack=0.008, release=0.05, decay=style["lead_decay"],
                 vibrato=0.004, vibrato_rate=5.5, wrap=True)

        # Drums.
        for b in range(4):
            t = start + b * beat
            if b in style["kicks"]:
                tone(out, t, 0.16, 120, 45, wave="sine", volume=style["kick"], release=0.03, decay=0.05,
                     curve=0.5, wrap=True)
            if b in style["snares"]:
                noise(out, t, 0.14, rng, volume=style["snare"], cutoff0=3500, decay=0.04, wrap=True)
            for half in (0, 0.5):
                if style["hats"] and (half or style["hats"] > 1):
                    noise(out, t + half * beat, 0.04, rng, volume=style["hat"], cutoff0=9000, decay=0.012,
                          wrap=True)
    return out


COMMON = {
    "seed": 11, "bpm": 96, "form": ["A", "B", "A", "C"],
    "pad": 0.05, "bass": [(0, 1.8, "1"), (2, 1.8, "5")], "bass_volume": 0.22, "bass_decay": 0.6,
    "arpeggio": 0.0, "melody_steps": 8, "melody_low": 67, "melody_high": 84, "rest": 0.35,
    "lead": "bell", "lead_volume": 0.16, "lead_decay": 0.35,
    "kicks": [0, 2], "snares": [], "kick": 0.3, "snare": 0.0, "hats": 1, "hat": 0.05,
}

SPEED_UP = {
    "seed": 23, "bpm": 144, "form": ["A", "B", "A", "C", "B", "C"],
    "pad": 0.035, "bass": [(k * 0.5, 0.45, "8" if k % 2 else "1") for k in range(8)], "bass_volume": 0.22,
    "bass_decay": 0.15, "arpeggio": 0.045, "melody_steps": 8, "melody_low": 72, "melody_high": 91,
    "rest": 0.2, "lead": "square", "lead_volume": 0.1, "lead_decay": 0.25,
    "kicks": [0, 1, 2, 3], "snares": [1, 3], "kick": 0.32, "snare": 0.16, "hats": 2, "hat": 0.06,
}

TRACKS = {"Common": COMMON, "SpeedUp": SPEED_UP}
