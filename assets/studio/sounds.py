"""A small pentatonic band. A note is a degree of the scale: 0 is the keynote, 5 its octave, -5 the octave below."""

import io
import random
import wave

import numpy as np

from . import lookup, word

RATE = 22050
KEYNOTE = 293.66
SCALE = (0, 2, 4, 7, 9)
ECHOES = ((0.043, 0.2), (0.097, 0.16), (0.171, 0.11), (0.283, 0.07))
RHYTHMS = ((1, 0.5, 0.5, 1, 1), (1.5, 0.5, 1, 1), (0.5, 0.5, 1, 2), (1, 1, 1.5, 0.5), (0.5, 0.5, 0.5, 0.5, 1, 1))


def pitch(note):
    octave, degree = divmod(note, len(SCALE))
    return KEYNOTE * 2 ** (octave + SCALE[degree] / 12)


def clock(length):
    return np.arange(int(length * RATE)) / RATE


def shaped(signal, attack=0.002, release=0.03):
    t = np.arange(len(signal)) / RATE
    return signal * np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)


def partials(t, frequency, table):
    """A sum of decaying sines; the table's rows are (ratio, level, decay per second)."""
    return sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * decay)
               for ratio, level, decay in table if frequency * ratio < RATE / 2)


def hiss(t, smoothing):
    noise = np.random.default_rng(smoothing).uniform(-1, 1, len(t))
    return np.convolve(noise, np.hanning(smoothing + 2), "same") / np.sqrt(smoothing)


def mixed(parts, length=None):
    """Adds up (start, signal) pairs. With a length, what overruns wraps round, so that the result loops."""
    end = max(int(start * RATE) + len(signal) for start, signal in parts)
    size = int(length * RATE) if length else end
    total = np.zeros(-(-end // size) * size)
    for start, signal in parts:
        total[int(start * RATE):int(start * RATE) + len(signal)] += signal
    return total.reshape(-1, size).sum(axis=0)


@word
def pluck(*notes, gap=0.09, length=1.4):
    """Zither strings, one after another."""
    t = clock(length)
    bent = t + 0.00012 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t * 2 - 0.4, 0, 1)
    table = [(n, abs(np.sin(n * 0.6)) / n**1.1, 1.6 + n * 1.3) for n in range(1, 10)]
    return mixed([(i * gap, shaped(partials(bent, pitch(note), table)) * 0.6) for i, note in enumerate(notes)])


@word
def flute(note=5, length=0.8):
    t = clock(length)
    bent = t + 0.00022 * np.sin(2 * np.pi * 5 * t) * np.clip(t * 2.5 - 0.3, 0, 1)
    tone = partials(bent, pitch(note), [(1, 1, 0.3), (2, 0.28, 0.4), (3, 0.14, 0.6)]) + hiss(t, 5) * 0.035
    return shaped(tone, 0.07, 0.12) * 0.3


@word
def chime(*notes, gap=0.07):
    t = clock(0.9)
    table = [(1, 1, 6), (2.76, 0.4, 10), (5.4, 0.15, 16)]
    return mixed([(i * gap, shaped(partials(t, pitch(note), table)) * 0.35) for i, note in enumerate(notes)])


@word
def drum(frequency=70):
    t = clock(0.55)
    sweep = 2 * np.pi * frequency * (t + (1 - np.exp(-t * 30)) / 30)
    return shaped(np.sin(sweep) * np.exp(-t * 8) + hiss(t, 14) * np.exp(-t * 45) * 0.6) * 0.75


@word
def clapper(frequency=900):
    t = clock(0.1)
    return shaped(partials(t, frequency, [(1, 1, 55), (1.58, 0.5, 80), (2.7, 0.2, 120)]), 0.0005) * 0.5


@word
def gong(frequency=110, length=2.6):
    t = clock(length)
    ratios = (1, 1.48, 2.02, 2.45, 2.97, 3.61, 4.33, 5.2, 6.7)
    table = [(ratio, 0.9 / (1 + i * 0.7), (3 + i * 0.6) / length) for i, ratio in enumerate(ratios)]
    return shaped(partials(t - 0.01 * t * t, frequency, table), 0.006, 0.4) * 0.35


@word
def clang(frequency=1300):
    """Steel on steel."""
    t = clock(0.45)
    ring = partials(t, frequency, [(1, 1, 14), (1.41, 0.7, 17), (2.33, 0.6, 22), (3.9, 0.4, 30)])
    return shaped(ring * 0.25 + hiss(t, 2) * np.exp(-t * 60) * 0.5, 0.0005)


@word
def whoosh(length=0.25, depth=8):
    """Rushing air; a greater `depth` is a lower rumble."""
    t = clock(length)
    return hiss(t, depth) * np.sin(np.pi * (t / length) ** 0.7) ** 2 * 0.55


def melody(rng, home):
    """Two bars that wander by small steps and come to rest on `home`: (beat, beats, note) for each note."""
    lengths = [*rng.choice(RHYTHMS), *rng.choice(((1, 1, 2), (0.5, 0.5, 3), (1.5, 0.5, 2)))]
    notes = [home]
    while len(notes) < len(lengths):
        notes.insert(0, min(7, max(-1, notes[0] + rng.choice((-1, -1, 1, 1, 1, 2, -2)))))
    return [(sum(lengths[:i]), length, note) for i, (length, note) in enumerate(zip(lengths, notes))]


@word
def tune(seed=1, bpm=76, key=0, drums=0):
    """Sixteen bars that loop: the zither states a theme, then the flute takes it up. `key` is the home note."""
    rng, beat, parts = random.Random(seed), 60 / bpm, []
    question, turn, answer = melody(rng, key + 3), melody(rng, key + 4), melody(rng, key)
    for line, phrase in enumerate((question, turn, question, answer) * 2):
        for start, beats, note in phrase:
            voice = pluck(note, length=2) if line < 4 else flute(note + 5, beats * beat + 0.05)
            parts.append(((line * 8 + start) * beat, voice))
        for bar, root in enumerate((phrase[0][2] % 5 - 10, phrase[-1][2] % 5 - 10)):
            first = (line * 8 + bar * 4) * beat
            steps = (0, 5, 3, 5, 0, 5, 3, 6) if drums else (0, 3, 5, 3)
            parts += [(first + i * 4 * beat / len(steps), pluck(root + step) * 0.42) for i, step in enumerate(steps)]
            if drums:
                parts += [(first + at * beat, drum(hz) * drums) for at, hz in ((0, 60), (1.5, 80), (2, 60), (3, 95), (3.5, 95))]
            parts += [(first + at * beat, clapper(760) * 0.22) for at in (1, 3)]
        if line % 4 == 0:
            parts.append((line * 8 * beat, gong(pitch(key - 10)) * (0.3 + drums * 0.5)))
    return mixed(parts, 64 * beat)


def sound(layers):
    """Makes a WAV file. Every layer takes `at` (seconds) and `gain`."""
    parts = []
    for name, args, options in layers:
        options = dict(options)
        start, gain = options.pop("at", 0), options.pop("gain", 1)
        parts.append((start, lookup(name)(*args, **options) * gain))
    dry = mixed(parts)
    loops = any(layer.word == "tune" for layer in layers)
    wet = mixed([(0, dry), *((delay, dry * level) for delay, level in ECHOES)], len(dry) / RATE if loops else None)
    samples = wet / max(1, abs(wet).max()) * (0.6 if loops else 0.85)

    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes((samples * 32767).astype("<i2").tobytes())
    return [file.getvalue()]
