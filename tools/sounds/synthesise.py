#!/usr/bin/env python3
"""Synthesises every clip under assets/sounds and prints its length, peak and loudness.

A sound is a list of samples. Instruments make sounds, recipes arrange them in time, and `master`
brings each result to the same loudness. All noise is seeded, so a run reproduces the same files.
"""

import math
import random
import struct
import wave
from itertools import accumulate
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 44100
LOUDNESS_DB = -20  # K-weighted RMS of the loudest window, as the ear weighs it
LOUDNESS_WINDOW = 0.2  # about the time over which the ear sums a short sound
PEAK_LIMIT_DB = -3  # leaves room for clips that overlap
PENTATONIC = (0, 2, 4, 7, 9)
MIDDLE_C = 261.63


def pitch(degree):
    """Frequency of a step of the C major pentatonic scale; 0 is middle C and 5 its octave."""
    octave, step = divmod(degree, len(PENTATONIC))
    return MIDDLE_C * 2 ** (octave + PENTATONIC[step] / 12)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [i / RATE for i in range(samples(seconds))]


def faded(sound, attack, release):
    rise, fall = samples(attack), samples(release)
    return [value * math.sin(math.pi / 2 * min(1, i / rise, (len(sound) - 1 - i) / fall)) ** 2
            for i, value in enumerate(sound)]


def mix(*events):
    """Each event is a start time, a sound and its gain."""
    result = [0.0] * max(samples(start) + len(sound) for start, sound, _ in events)
    for start, sound, gain in events:
        for i, value in enumerate(sound, samples(start)):
            result[i] += value * gain
    return result


# Instruments


def struck(frequency, partials, decay, attack=0.002):
    """Each partial is a frequency ratio, a level and its share of the decay time."""
    audible = [partial for partial in partials if frequency * partial[0] < 12000]
    sound = [sum(level * math.exp(-t / (decay * share)) * math.sin(math.tau * frequency * ratio * t)
                 for ratio, level, share in audible) for t in times(decay * 5)]
    return faded(sound, attack, decay)


def marimba(degree, decay=0.09):
    return struck(pitch(degree), ((1, 1, 1), (4, 0.28, 0.3), (9.2, 0.06, 0.12)), decay)


def bell(degree, decay=0.2):
    return struck(pitch(degree), ((1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.4), (5.4, 0.06, 0.15)), decay)


def clink(degree):
    return struck(pitch(degree), ((1, 1, 1), (1.5, 0.35, 0.7), (2.76, 0.3, 0.4)), 0.045, attack=0.001)


def block(degree):
    return struck(pitch(degree), ((1, 1, 1), (2.4, 0.45, 0.6), (4.1, 0.2, 0.4)), 0.011, attack=0.001)


def horn(degree, seconds=0.16):
    frequency = pitch(degree)
    sound = [math.exp(-1.5 * t) * sum(math.sin(n * (math.tau * frequency * t + 0.3 * min(t, 1) * math.sin(34 * t))) / n ** 1.7
                                      for n in range(1, 7)) for t in times(seconds)]
    return faded(sound, 0.02, seconds * 0.55)


def glide(start, end, seconds):
    """A plucked sine that slides in pitch: a bubble when it rises, a thud when it falls."""
    moments = times(seconds)
    phases = accumulate(math.tau * start * (end / start) ** (t / seconds) / RATE for t in moments)
    return faded([math.sin(phase) * math.exp(-3.5 * t / seconds) for t, phase in zip(moments, phases)], 0.003, seconds / 3)


def air(start, end, seconds, seed=0):
    """Noise through a band-pass filter whose centre sweeps between two frequencies, at a peak of 1."""
    noise = random.Random(seed)
    low = band = smooth = 0.0
    sound = []
    for t in times(seconds):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += tuning * band
        band += tuning * (2 * noise.random() - 1 - low - 0.8 * band)
        smooth += 0.45 * (band - smooth)
        sound.append(smooth)
    peak = max(map(abs, sound))
    return [value / peak for value in sound]


def whoosh(start, end, seconds):
    return faded(air(start, end, seconds), seconds * 0.55, seconds * 0.45)


def flick(seed, brightness=2400):
    """A card leaving the pack and touching the felt."""
    brightness *= 0.85 + 0.3 * random.Random(seed).random()
    paper = faded(air(brightness, brightness * 0.55, 0.06, seed), 0.005, 0.054)
    return mix((0, paper, 1), (0.008, glide(260, 150, 0.045), 0.3))


# Phrases


def run(instrument, degrees, interval, last_gain=1):
    """Notes at even intervals, their gain moving from 1 to `last_gain`."""
    return mix(*((i * interval, instrument(degree), 1 + (last_gain - 1) * i / len(degrees)) for i, degree in enumerate(degrees)))


def chord(degrees, decay=0.28):
    return run(lambda degree: bell(degree, decay), degrees, 0.014)


def horns(degrees, seconds):
    return run(lambda degree: horn(degree, seconds), degrees, 0.005)


def riffle(count, interval, brightness=2400):
    return run(lambda seed: flick(seed, brightness), range(count), interval, last_gain=0.7)


def twinkle(count, interval=0.06):
    pattern = (13, 15, 12, 16, 14, 17, 15, 18)
    return run(lambda degree: bell(degree, 0.06), [pattern[i % len(pattern)] for i in range(count)], interval, last_gain=0.1)


def coins(count):
    pattern = (14, 16, 15, 17, 14, 18, 16)
    return run(clink, [pattern[i % len(pattern)] for i in range(count)], 0.058, last_gain=0.35)


def latch():
    return mix((0, block(2), 0.8), (0.07, block(-1), 1), (0.07, glide(190, 90, 0.16), 0.8))


def combo(step):
    """Each card collected in a row sounds one step higher."""
    return mix((0, flick(step), 0.3), (0.01, marimba(2 + step), 1), (0.01, bell(7 + step, 0.09), 0.22))


# Card sounds keep time with the animations they accompany.
RECIPES = {
    "basic/tap": mix((0, glide(520, 820, 0.08), 1), (0, block(8), 0.25)),
    "basic/open_dialog": mix((0, whoosh(600, 1900, 0.16), 0.3), (0.03, run(lambda d: marimba(d, 0.05), (5, 8), 0.07), 1)),
    "basic/close_dialog": mix((0, whoosh(1600, 500, 0.14), 0.3), (0.01, run(lambda d: marimba(d, 0.04), (7, 3), 0.06), 1)),
    "game/deal_cards": mix((0, riffle(30, 0.06), 1), (1.9, riffle(8, 0.03, 3000), 0.55)),
    "game/deal_cards2": mix((0.04, riffle(10, 0.06, 2000), 1), (0.62, riffle(5, 0.1, 3000), 0.3)),
    "game/move": mix((0, whoosh(1200, 2200, 0.07), 0.45), (0.04, flick(3, 1800), 1), (0.048, glide(320, 190, 0.07), 0.4)),
    "game/error": mix((0, glide(311, 277, 0.13), 1), (0, block(-1), 0.3), (0.12, glide(247, 208, 0.2), 1), (0.12, block(-3), 0.3)),
    "game/hint": run(lambda d: bell(d, 0.12), (9, 11), 0.11),
    **{f"game/collection_comb{step}": combo(step) for step in range(1, 11)},
    "game/collection": mix((0, riffle(13, 0.03), 0.45), (0.05, run(marimba, range(3, 10), 0.05), 0.7), (0.42, chord((8, 10, 12), 0.18), 0.5)),
    "game/win_animation": mix((0, run(marimba, (0, 2, 3, 5, 2, 3, 5, 7, 3, 5, 7, 8), 0.085), 0.9), (1.05, horns((1, 3, 6), 0.22), 0.35),
                              (1.32, horns((0, 3, 5, 7), 1.1), 0.35), (1.32, chord((5, 8, 10)), 0.4), (1.5, twinkle(16), 0.3)),
    "effect/add_coin": coins(9),
    "effect/add_exp": run(lambda d: bell(d, 0.07), (8, 9, 10, 11, 12, 13), 0.065, last_gain=0.6),
    "effect/add_daily_goal_exp": mix((0, run(lambda d: glide(pitch(d), pitch(d + 2), 0.1), (3, 5, 7), 0.08), 1), (0.25, bell(10, 0.13), 0.7)),
    "effect/deal_ad_cards": mix((0, whoosh(700, 2400, 0.5), 0.5), (0.05, riffle(5, 0.11, 1700), 1)),
    "effect/flip_ad_card": mix((0, whoosh(900, 3200, 0.14), 0.7), (0.11, flick(7, 3000), 1), (0.13, marimba(9, 0.05), 0.4)),
    "effect/knock_seal": mix((0, glide(230, 75, 0.24), 1), (0, block(0), 0.7), (0, flick(1, 1000), 0.6)),
    "effect/level_up": mix((0, run(horn, (3, 5, 7), 0.12), 0.8), (0.38, horns((5, 7, 8), 0.8), 0.45), (0.38, chord((10, 13)), 0.3), (0.55, twinkle(10), 0.3)),
    "effect/open_star_chest": mix((0, latch(), 1), (0.15, run(lambda d: bell(d, 0.1), range(5, 14), 0.04), 0.45), (0.52, chord((5, 8, 12, 15)), 0.4), (0.65, twinkle(12), 0.35)),
    "effect/game_result": mix((0, run(marimba, (5, 7, 8, 7), 0.11), 1), (0.46, chord((0, 5, 8, 10), 0.24), 0.45)),
    "effect/open_result_chest": mix((0, latch(), 1), (0.1, whoosh(500, 2600, 0.3), 0.4), (0.34, chord((3, 6, 8), 0.22), 0.45), (0.42, coins(10), 0.5)),
    "effect/open_daily_goals_chest": mix((0, latch(), 1), (0.2, run(marimba, (4, 5, 7, 9), 0.08), 0.8), (0.54, chord((7, 10, 13), 0.22), 0.4), (0.62, coins(6), 0.4)),
    "effect/show_daily_signed": mix((0, run(bell, (8, 7, 8, 10), 0.15), 1), (0.45, marimba(0, 0.2), 0.6)),
    # The wheel repeats this every 0.3 s while it turns, so five ticks make one seamless bar.
    "effect/spin_loop": run(block, (9, 8, 8, 9, 8), 0.06),
    "effect/spin_stop": mix(*((0.06 * i + 0.009 * i * i, block(9 - i // 3), 1 - 0.03 * i) for i in range(12))),
    "effect/get_medal": mix((0, run(lambda d: horn(d, 0.1), (3, 3, 3), 0.11), 0.8), (0.34, horns((2, 5, 7), 0.7), 0.45), (0.34, bell(15, 0.25), 0.4)),
    "effect/reduce_coin": run(clink, (15, 13, 12, 10), 0.07, last_gain=0.5),
    "effect/game_over": mix((0, run(lambda d: marimba(d, 0.14), (7, 6, 5), 0.22), 1), (0.68, chord((-1, 2, 4), 0.25), 0.45)),
    "effect/magic_wand": mix((0, whoosh(900, 4500, 0.6), 0.5), (0, run(lambda d: bell(d, 0.09), range(7, 18), 0.038), 0.6), (0.45, twinkle(12, 0.05), 0.55)),
    "effect/fill_rcb": mix((0, whoosh(400, 2600, 0.34), 0.8), (0.08, glide(330, 990, 0.3), 0.6), (0.3, chord((8, 11), 0.11), 0.5)),
    "effect/nice": mix((0, marimba(7), 1), (0.11, chord((8, 10), 0.14), 0.6)),
    "effect/bravo": mix((0, run(marimba, (5, 7, 8), 0.08), 1), (0.26, chord((8, 10, 12), 0.2), 0.5), (0.36, twinkle(7), 0.3)),
}


def without_rumble(sound):
    """A high-pass filter near 35 Hz, which also removes any constant offset."""
    result, drift = [], 0.0
    for value in sound:
        drift += 0.005 * (value - drift)
        result.append(value - drift)
    return result


def peak_db(sound):
    return 20 * math.log10(max(map(abs, sound)))


def biquad(sound, b, a):
    result, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in sound:
        y = (b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        x1, x2, y1, y2 = x, x1, y, y1
        result.append(y)
    return result


def k_weighted(sound):
    """The two filters of the broadcast loudness measure: a shelf that lifts the treble by 4 dB,
    where the ear is most sensitive, and a high-pass that ignores the deep bass."""
    gain, q, corner = 10 ** (4 / 40), 0.7072, 1682
    w = math.tau * corner / RATE
    c, root = math.cos(w), 2 * math.sqrt(gain) * math.sin(w) / (2 * q)
    shelf = biquad(sound, (gain * (gain + 1 + (gain - 1) * c + root), -2 * gain * (gain - 1 + (gain + 1) * c),
                           gain * (gain + 1 + (gain - 1) * c - root)),
                   (gain + 1 - (gain - 1) * c + root, 2 * (gain - 1 - (gain + 1) * c), gain + 1 - (gain - 1) * c - root))
    q, corner = 0.5003, 38.14
    w = math.tau * corner / RATE
    alpha, c = math.sin(w) / (2 * q), math.cos(w)
    return biquad(shelf, ((1 + c) / 2, -(1 + c), (1 + c) / 2), (1 + alpha, -2 * c, 1 - alpha))


def loudness_db(sound):
    window = samples(LOUDNESS_WINDOW)
    energy = [0.0, *accumulate(value * value for value in k_weighted(sound) + [0.0] * window)]
    return 10 * math.log10(max(end - start for start, end in zip(energy, energy[window:])) / window)


def master(sound):
    sound = faded(without_rumble(sound), 0.001, 0.01)
    gain_db = min(LOUDNESS_DB - loudness_db(sound), PEAK_LIMIT_DB - peak_db(sound))
    return [value * 10 ** (gain_db / 20) for value in sound]


def write(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(RATE)
        clip.writeframes(struct.pack(f"<{len(sound)}h", *(round(value * 32767) for value in sound)))


def main():
    for name, recipe in RECIPES.items():
        sound = master(recipe)
        write(SOUNDS / f"{name}.wav", sound)
        print(f"{name:32}{len(sound) / RATE:5.2f} s  peak {peak_db(sound):5.1f} dB  loudness {loudness_db(sound):5.1f} dB")


if __name__ == "__main__":
    main()
