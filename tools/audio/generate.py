#!/usr/bin/env python3
"""Synthesises every sound effect, dinosaur voice and music loop of the game.

    python3 tools/audio/generate.py           write assets/music/{sound,bgm}/*.wav
    python3 tools/audio/generate.py --check   rebuild in a temporary folder, compare with the
                                              committed files, exit 1 on any difference

Prints peak, short-term loudness (loudest 100 ms) and RMS of each file in dBFS: effects are
normalised to EFFECT_LOUDNESS short-term, the music to MUSIC_RMS over the loop, nothing peaks
above PEAK_LIMIT.
"""

import filecmp
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
from synth import RATE, db, fade_edges, loudness, normalise, peak, rms, write_wav  # noqa: E402

EFFECT_LOUDNESS = -15.0
MUSIC_RMS = -20.0
PEAK_LIMIT = -1.0


def build(folder):
    rows = []
    sound_dir = os.path.join(folder, "sound")
    bgm_dir = os.path.join(folder, "bgm")
    os.makedirs(sound_dir, exist_ok=True)
    os.makedirs(bgm_dir, exist_ok=True)
    for name, make in sorted(effects.effect_clips().items()):
        samples = fade_edges(normalise(make(), EFFECT_LOUDNESS, PEAK_LIMIT, loudness))
        write_wav(os.path.join(sound_dir, name + ".wav"), samples)
        rows.append(("sound", name, len(samples) / RATE, db(peak(samples)), db(loudness(samples)),
                     db(rms(samples))))
    for name, style in music.TRACKS.items():
        # No edge fades here: the loop must join itself without a dip.
        samples = normalise(music.compose(style), MUSIC_RMS, PEAK_LIMIT)
        write_wav(os.path.join(bgm_dir, name + ".wav"), samples)
        rows.append(("bgm", name, len(samples) / RATE, db(peak(samples)), db(loudness(samples)),
                     db(rms(samples))))
    return rows


def main():
    target = os.path.join(ROOT, "assets", "music")
    if "--check" in sys.argv:
        with tempfile.TemporaryDirectory() as scratch:
            rows = build(scratch)
            different = [os.path.join(kind, name + ".wav") for kind, name, *_ in rows
                         if not os.path.exists(os.path.join(target, kind, name + ".wav"))
                         or not filecmp.cmp(os.path.join(scratch, kind, name + ".wav"),
                                            os.path.join(target, kind, name + ".wav"), shallow=False)]
        for path in different:
            print("generate: differs from the generator: assets/music/" + path)
        sys.exit(1 if different else 0)
    rows = build(target)
    print("| file | length (s) | peak | loudest 100 ms | RMS |")
    print("|---|---|---|---|---|")
    for kind, name, length, p, short, r in rows:
        print("| %s/%s | %.2f | %.1f | %.1f | %.1f |" % (kind, name, length, p, short, r))


if __name__ == "__main__":
    main()
