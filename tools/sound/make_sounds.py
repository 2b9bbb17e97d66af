#!/usr/bin/env python3
"""Synthesizes the game's sounds: four short effects and the music loop.

Everything is built from sines and seeded noise, so the same script always writes the same
bytes. Run from the repository root:

    python3 tools/sound/make_sounds.py

It rewrites assets/sounds/{button,numtext,object,refuse,bgSound}.wav (mono, 16-bit, 22050 Hz); edit
this script, not its output.
"""

import math
import random
import struct
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "assets" / "sounds"

RATE = 22050
TAU = 2 * math.pi

# Effects must cut through the music, which sits well under them.
EFFECT_PEAK_DB = -6.0
MUSIC_PEAK_DB = -12.0


def db(level):
    return 10 ** (level / 20)


def samples(seconds):
    return int(round(seconds * RATE))


def normalize(signal, peak_db):
    peak = max(abs(s) for s in signal)
    gain = db(peak_db) / peak
    return [s * gain for s in signal]


def fade_edges(signal, fade_in, fade_out):
    """Raised-cosine fades, so an effect neither starts nor stops on a step."""
    n_in, n_out = samples(fade_in), samples(fade_out)
    out = list(signal)
    for i in range(n_in):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def write_wav(name, signal):
    SOUNDS.mkdir(parents=True, exist_ok=True)
    frames = struct.pack(
        "<%dh" % len(signal), *(max(-32767, min(32767, int(round(s * 32767)))) for s in signal)
    )
    with wave.open(str(SOUNDS / (name + ".wav")), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def lowpassed_noise(rng, count, cutoff):
    """Seeded white noise through a one-pole low-pass."""
    a = math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for _ in range(count):
        y = (1 - a) * rng.uniform(-1, 1) + a * y
        out.append(y)
    return out


# ---------------------------------------------------------------------------------------------
# Effects: a struck body is a few decaying partials plus a brief noisy contact.

def struck(duration, base, partials, glide, glide_time, contact_level, contact_cutoff, rng):
    """`partials` are (frequency ratio, amplitude, decay time in seconds). The pitch starts
    `glide` above `base` and settles within `glide_time`, as a tapped body does."""
    count = samples(duration)
    out = [0.0] * count
    for ratio, amp, decay in partials:
        phase = 0.0
        for i in range(count):
            t = i / RATE
            freq = base * ratio * (1 + glide * math.exp(-t / glide_time))
            phase += TAU * freq / RATE
            out[i] += amp * math.exp(-t / decay) * math.sin(phase)
    contact = lowpassed_noise(rng, samples(0.006), contact_cutoff)
    for i, s in enumerate(contact):
        out[i] += contact_level * s * math.exp(-i / (RATE * 0.0015))
    return out


def button(rng):
    # A low wooden body with one brassy overtone: round rather than clicky.
    tock = struck(0.090, 430.0,
                  [(1.0, 1.0, 0.022), (2.32, 0.35, 0.011), (4.25, 0.12, 0.006)],
                  glide=0.12, glide_time=0.004, contact_level=0.9, contact_cutoff=2500, rng=rng)
    return normalize(fade_edges(tock, 0.0015, 0.012), EFFECT_PEAK_DB)


def numtext(rng):
    # Smaller and higher than the button, like a dial's detent.
    tick = struck(0.058, 1250.0,
                  [(1.0, 1.0, 0.008), (2.71, 0.25, 0.004)],
                  glide=0.06, glide_time=0.002, contact_level=0.5, contact_cutoff=5000, rng=rng)
    return normalize(fade_edges(tick, 0.001, 0.010), EFFECT_PEAK_DB - 1.0)


def refuse(rng):
    # Two dull knocks, the second lower: a try that does not take, without a buzzer's scold.
    out = [0.0] * samples(0.20)
    for start, base in ((0.0, 210.0), (0.085, 160.0)):
        knock = struck(0.100, base, [(1.0, 1.0, 0.028), (1.9, 0.3, 0.012)],
                       glide=0.08, glide_time=0.004, contact_level=0.6, contact_cutoff=1200, rng=rng)
        at = samples(start)
        for i, v in enumerate(knock):
            if at + i < len(out):
                out[at + i] += v
    return normalize(fade_edges(out, 0.0015, 0.02), EFFECT_PEAK_DB - 2.0)


def chime():
    # C5, E5, G5 rising; soft upper partials keep it warm, the last note rings out.
    count = samples(0.420)
    out = [0.0] * count
    notes = [(523.25, 0.000, 0.9), (659.26, 0.075, 0.9), (783.99, 0.150, 1.0)]
    partials = [(1.0, 1.0, 0.160), (2.0, 0.28, 0.080), (3.0, 0.07, 0.045), (4.16, 0.04, 0.030)]
    for freq, start, level in notes:
        first = samples(start)
        for ratio, amp, decay in partials:
            step = TAU * freq * ratio / RATE
            for i in range(count - first):
                t = i / RATE
                attack = min(1.0, t / 0.004)
                out[first + i] += level * amp * attack * math.exp(-t / decay) * math.sin(step * i)
    return normalize(fade_edges(out, 0.001, 0.060), EFFECT_PEAK_DB)


# ---------------------------------------------------------------------------------------------
# The music loop: a station at night. Everything is written into a ring of exactly LOOP
# seconds: a note's tail that runs past the end lands at the start, and every steady
# oscillator's frequency is a whole number of cycles per loop, so the seam is inaudible.

BPM = 72
BEATS_PER_BAR = 4
BARS = 6
BAR = 60.0 / BPM * BEATS_PER_BAR
LOOP = BAR * BARS  # 20 s
LOOP_SAMPLES = samples(LOOP)


def loop_freq(freq):
    """The nearest frequency that completes a whole number of cycles in the loop."""
    return round(freq * LOOP) / LOOP


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# One chord a bar, as MIDI notes; the last bar leans back towards the first.
CHORDS = [
    [57, 60, 64, 71],  # Am(add9)
    [53, 57, 60, 64],  # Fmaj7
    [50, 53, 57, 64],  # Dm9 without its root's fifth
    [52, 55, 59, 62],  # Em7
    [57, 60, 64, 67],  # Am7
    [52, 57, 59, 64],  # Esus4
]
# The bass moves once or twice a bar: (bar, beat, MIDI note, length in beats).
BASS = [
    (0, 0, 33, 4), (1, 0, 29, 3), (1, 3, 31, 1), (2, 0, 26, 4),
    (3, 0, 28, 2), (3, 2, 31, 2), (4, 0, 33, 4), (5, 0, 28, 4),
]
# Water falling somewhere down the tunnel: (time in seconds, pitch in Hz, level).
DRIPS = [(2.70, 1900, 1.0), (7.95, 2300, 0.7), (8.38, 2150, 0.5), (14.20, 1750, 0.9),
         (17.10, 2450, 0.6)]


def add_ring(ring, start, values):
    n = len(ring)
    for i, v in enumerate(values):
        ring[(start + i) % n] += v


def envelope(t, attack, hold, release):
    if t < attack:
        return 0.5 - 0.5 * math.cos(math.pi * t / attack)
    if t < attack + hold:
        return 1.0
    return 0.5 + 0.5 * math.cos(math.pi * min(1.0, (t - attack - hold) / release))


def pad():
    ring = [0.0] * LOOP_SAMPLES
    attack, release = 1.4, 1.8
    for bar, chord in enumerate(CHORDS):
        start = samples(bar * BAR)
        length = samples(BAR + release)
        for note in chord:
            # Two slightly detuned voices beat slowly against each other, which keeps the pad
            # alive without any vibrato that would need its own loop bookkeeping.
            voices = [(loop_freq(midi(note)), 1.0), (loop_freq(midi(note) * 1.004), 0.8),
                      (loop_freq(midi(note) * 2), 0.12)]
            values = [0.0] * length
            for freq, amp in voices:
                step = TAU * freq / RATE
                for i in range(length):
                    values[i] += amp * math.sin(step * (start + i))
            hold = BAR - attack
            for i in range(length):
                values[i] *= envelope(i / RATE, attack, hold, release)
            add_ring(ring, start, values)
    return ring


def bass():
    ring = [0.0] * LOOP_SAMPLES
    beat = BAR / BEATS_PER_BAR
    for bar, at, note, beats in BASS:
        start = samples(bar * BAR + at * beat)
        freq = loop_freq(midi(note))
        length = samples(beats * beat + 1.0)
        values = []
        for i in range(length):
            t = i / RATE
            phase = TAU * freq * (start + i) / RATE
            tone = math.sin(phase) + 0.25 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase)
            values.append(tone * envelope(t, 0.08, beats * beat - 0.08, 1.0) * math.exp(-t / 3.0))
        add_ring(ring, start, values)
    return ring


def rumble(rng):
    """Deep filtered noise that swells twice a loop, like trains far off."""
    noise = [rng.uniform(-1, 1) for _ in range(LOOP_SAMPLES)]
    # Two laps of the filter over the ring: the second starts from the state the first ended
    # in, so the filtered noise runs on across the seam.
    a = math.exp(-TAU * 70 / RATE)
    ring, y = [0.0] * LOOP_SAMPLES, 0.0
    for _ in range(2):
        for i, x in enumerate(noise):
            y = (1 - a) * x + a * y
            ring[i] = y
    swell_step = TAU * 2 / LOOP_SAMPLES
    return [s * (0.55 + 0.45 * math.sin(swell_step * i)) for i, s in enumerate(ring)]


def drips():
    ring = [0.0] * LOOP_SAMPLES
    for at, pitch, level in DRIPS:
        length = samples(0.060)
        values = []
        phase = 0.0
        for i in range(length):
            t = i / RATE
            phase += TAU * pitch * (1 + 0.6 * (1 - math.exp(-t / 0.012))) / RATE
            values.append(level * min(1.0, t / 0.001) * math.exp(-t / 0.014) * math.sin(phase))
        add_ring(ring, samples(at), values)
    return ring


def ring_reverb(dry):
    """A small Schroeder reverb run round the ring: parallel combs, then all-passes. Two laps
    let each echo that leaves the end come back in at the start."""
    n = len(dry)
    wet = [0.0] * n
    for delay_s, gain in [(0.0297, 0.80), (0.0371, 0.79), (0.0411, 0.78), (0.0437, 0.77)]:
        d = samples(delay_s)
        comb = [0.0] * n
        for _ in range(2):
            for i in range(n):
                comb[i] = dry[i] + gain * comb[i - d]
        for i in range(n):
            wet[i] += comb[i] / 4
    for delay_s in (0.0050, 0.0017):
        d, g = samples(delay_s), 0.7
        source, out = list(wet), [0.0] * n
        for _ in range(2):
            for i in range(n):
                out[i] = -g * source[i] + source[i - d] + g * out[i - d]
        wet = out
    return wet


def music(rng):
    layers = [(pad(), 0.22, 0.35), (bass(), 0.30, 0.10), (rumble(rng), 0.9, 0.0),
              (drips(), 0.14, 1.0)]
    dry = [0.0] * LOOP_SAMPLES
    send = [0.0] * LOOP_SAMPLES
    for ring, level, reverb in layers:
        for i, s in enumerate(ring):
            dry[i] += level * s
            send[i] += level * reverb * s
    wet = ring_reverb(send)
    mixed = [d + 0.5 * w for d, w in zip(dry, wet)]
    # A constant offset loops seamlessly, so removing it is safe.
    mean = sum(mixed) / len(mixed)
    return normalize([s - mean for s in mixed], MUSIC_PEAK_DB)


def main():
    rng = random.Random(20240611)
    write_wav("button", button(rng))
    write_wav("numtext", numtext(rng))
    write_wav("object", chime())
    write_wav("bgSound", music(rng))
    write_wav("refuse", refuse(rng))


if __name__ == "__main__":
    main()
