"""Tiny synthesiser for the game's sounds: oscillators, envelopes, sweeps, noise, filters.

Everything renders into plain lists of floats at RATE; random numbers come from generators
seeded by the caller, so the output is the same on every run.
"""

import array
import math
import wave

RATE = 22050
TAU = 2 * math.pi


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


# ---------------------------------------------------------------- waves (phase in cycles)

def sine(p):
    return math.sin(TAU * p)


def triangle(p):
    p %= 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def soft_square(p):
    # A few odd harmonics: bright but without the fizz of a naive square.
    x = TAU * p
    return (math.sin(x) + math.sin(3 * x) / 3 + math.sin(5 * x) / 5 + math.sin(7 * x) / 7) * 0.9


def soft_saw(p):
    x = TAU * p
    return (math.sin(x) + math.sin(2 * x) / 2 + math.sin(3 * x) / 3 + math.sin(4 * x) / 4) * 0.6


def bell(p):
    # Inharmonic partials give a glassy chime.
    x = TAU * p
    return math.sin(x) * 0.7 + math.sin(2.76 * x) * 0.2 + math.sin(5.4 * x) * 0.1


WAVES = {"sine": sine, "triangle": triangle, "square": soft_square, "saw": soft_saw, "bell": bell}


# ---------------------------------------------------------------- envelopes

def envelope(t, length, attack, release, decay=None):
    """Linear attack, optional exponential decay (time constant), linear release at the end."""
    if t < attack:
        level = t / attack if attack > 0 else 1.0
    else:
        level = 1.0
        if decay:
            level = math.exp(-(t - attack) / decay)
    if t > length - release and release > 0:
        level *= max(0.0, (length - t) / release)
    return level


# ---------------------------------------------------------------- voices

def tone(out, start, seconds, f0, f1=None, wave="sine", volume=0.5, attack=0.005, release=0.02,
         decay=None, vibrato=0.0, vibrato_rate=6.0, curve=1.0, wrap=False):
    """Adds one tone into out; frequency sweeps from f0 to f1 (curve > 1 bends late).

    wrap=True lets the tail run past the end and come back at the start (seamless loops).
    """
    f1 = f0 if f1 is None else f1
    shape = WAVES[wave]
    n = int(seconds * RATE)
    begin = int(round(start * RATE))
    size = len(out)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        u = (i / n) ** curve if n else 0.0
        freq = f0 * (f1 / f0) ** u if f0 > 0 and f1 > 0 else f0 + (f1 - f0) * u
        if vibrato:
            freq *= 1 + vibrato * math.sin(TAU * vibrato_rate * t)
        phase += freq / RATE
        value = shape(phase) * volume * envelope(t, seconds, attack, release, decay)
        k = begin + i
        if wrap:
            out[k % size] += value
        elif k < size:
            out[k] += value
    return out


def noise(out, start, seconds, rng, volume=0.3, attack=0.002, release=0.02, decay=None,
          cutoff0=4000.0, cutoff1=None, wrap=False):
    """Filtered white noise; the one-pole low-pass cutoff may sweep (whooshes, thuds, hats)."""
    cutoff1 = cutoff0 if cutoff1 is None else cutoff1
    n = int(seconds * RATE)
    begin = int(round(start * RATE))
    size = len(out)
    low = 0.0
    for i in range(n):
        t = i / RATE
        cutoff = cutoff0 + (cutoff1 - cutoff0) * (i / n)
        alpha = 1 - math.exp(-TAU * cutoff / RATE)
        low += alpha * (rng.uniform(-1.0, 1.0) - low)
        value = low * volume * envelope(t, seconds, attack, release, decay)
        k = begin + i
        if wrap:
            out[k % size] += value
        elif k < size:
            out[k] += value
    return out


def resonate(samples, centre, q=4.0, mix=0.7):
    """Two-pole band-pass around centre: a simple formant for the creature voices."""
    w = TAU * centre / RATE
    r = math.exp(-w / (2 * q))
    a1, a2 = 2 * r * math.cos(w), -r * r
    gain = (1 - r)
    y1 = y2 = 0.0
    out = []
    for x in samples:
        y = gain * x + a1 * y1 + a2 * y2
        y2, y1 = y1, y
        out.append(x * (1 - mix) + y * mix * 4)
    return out


# ---------------------------------------------------------------- levels and files

def peak(samples):
    return max((abs(s) for s in samples), default=0.0)


def rms(samples):
    if not samples:
        return 0.0
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def loudness(samples, window=0.1):
    """Short-term loudness: the highest RMS over 100 ms windows, so that a short click and a
    long fanfare with a quiet tail are compared by what the ear hears at their loudest."""
    n = int(window * RATE)
    if len(samples) <= n:
        return rms(samples)
    hop = n // 4
    best = 0.0
    for start in range(0, len(samples) - n + 1, hop):
        best = max(best, rms(samples[start:start + n]))
    return best


def db(value):
    return 20 * math.log10(value) if value > 0 else float("-inf")


def normalise(samples, target_db, peak_limit_db=-1.0, measure=None):
    """Scales to the target loudness unless that would push the peak over the limit."""
    current_rms = (measure or rms)(samples)
    current_peak = peak(samples)
    if current_rms == 0:
        return samples
    gain = 10 ** (target_db / 20) / current_rms
    gain = min(gain, 10 ** (peak_limit_db / 20) / current_peak)
    return [s * gain for s in samples]


def fade_edges(samples, seconds=0.004):
    """Short fades so that a clip never starts or stops with a click."""
    n = min(int(seconds * RATE), len(samples) // 2)
    for i in range(n):
        k = i / n
        samples[i] *= k
        samples[-1 - i] *= k
    return samples


def write_wav(path, samples):
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if data.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    if array.array("h", [1]).tobytes() != b"\x01\x00":
        data.byteswap()  # WAV is little-endian
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())
