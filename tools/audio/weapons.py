"""Guns, bombs and rockets."""
import numpy as np

from synthesis import (clang, clock, crackle, curve, decay, filtered, flutter, mix, noise, outdoors, overdriven,
                       pink_noise, swept, thump, tone, unit)


def shot(dice, size):
    """One report. A rifle is of size 1, a field gun about 6: the larger, the lower and longer."""
    seconds = 0.22 * size
    crack = noise(dice, seconds, 900, 8000) * decay(seconds, 0.003 * size**0.7, 0.0001)
    bark = noise(dice, seconds, 260 / size**0.7, 1900 / size**0.6) * decay(seconds, 0.018 * size)
    body = thump(seconds, dice.uniform(125, 145) / size**0.55, 0.017 * size)
    return overdriven(0.8 * crack + bark + 1.3 * body, 2.2)


def burst(dice, start, rounds, per_second, size):
    """The events of an automatic weapon, which never keeps perfect time."""
    return [(start + (i + dice.uniform(0, 0.09)) / per_second, dice.uniform(0.75, 1) * shot(dice, size))
            for i in range(rounds)]


def distant(events, strength, brightness):
    return [(start, strength * filtered(sound, 40, brightness)) for start, sound in events]


def blast(dice, seconds, depth=1):
    """A crack, a fireball that darkens as it spreads, the shock through the ground, and falling debris."""
    crack = noise(dice, seconds, 500, 7000) * decay(seconds, 0.014, 0.0002)
    brightness = 330 / depth + 4200 * np.exp(-clock(seconds) / (seconds / 11))
    fireball = unit(swept(pink_noise(dice, seconds), 45, brightness)) * flutter(dice, seconds, 28, 0.45)
    rumble = noise(dice, seconds, 32, 130 / depth) * decay(seconds, seconds / 3.5, 0.02)
    debris = crackle(dice, seconds, 170, 600, 4500) * decay(seconds, seconds / 4, seconds / 5)
    body = crack + 1.2 * fireball * decay(seconds, seconds / 6, 0.002) + 0.45 * rumble
    return overdriven(body + 1.8 * thump(seconds, 54 / depth, 0.11 * depth), 2.6) + 0.07 * debris


def whistle(seconds, high, low):
    return tone(curve(seconds, (0, high), (seconds, low))) * curve(seconds, (0, 0), (seconds / 3, 1), (seconds, 0))


def ricochet(dice):
    pitch = 900 + dice.uniform(1900, 2700) * np.exp(-clock(0.45) / 0.2)
    return tone(pitch * flutter(dice, 0.45, 220, 0.03)) * flutter(dice, 0.45, 90, 0.5) * decay(0.45, 0.13, 0.01)


def ground_combat(dice):
    events = []
    for start, rounds in [(0.3, 7), (2.5, 5), (4.3, 9), (6.7, 6)]:
        events += distant(burst(dice, start, rounds, 8.5, 1.3), 0.7, 5500)
    for start, rounds in [(1.3, 10), (3.3, 8), (5.6, 12), (7.5, 7)]:
        events += distant(burst(dice, start, rounds, 14, 0.8), 0.42, 3200)
    for start in np.arange(0, 8, 0.9):
        events += distant(burst(dice, start + dice.uniform(0, 0.6), dice.integers(5, 13), dice.uniform(7, 12), 1.4),
                          0.16, 1100)
    for count, strength, brightness in [(11, 0.85, 8000), (26, 0.35, 2800), (50, 0.15, 1300)]:
        starts = (np.arange(count) + dice.random(count)) * 8 / count
        events += distant([(start, shot(dice, dice.uniform(0.9, 1.4))) for start in starts], strength, brightness)
    events += distant([(1.9, blast(dice, 1.1)), (6.1, blast(dice, 1.2))], 0.3, 1200)
    events += [(start, 0.07 * ricochet(dice)) for start in (0.95, 3.9, 5.2)]
    return outdoors(dice, mix(8, events, loop=True), 0.55, 0.3, loop=True)


def heavy_guns(dice):
    guns = [(start, shot(dice, dice.uniform(5, 7))) for start in (0.2, 0.85, 2.6, 4.1, 4.55, 6.5)]
    bursts = [(start, blast(dice, 2, 1.1)) for start in (1.7, 3.4, 5.5, 7.3)]
    horizon = [(start + dice.random(), blast(dice, 2, 1.3)) for start in range(8)]
    events = guns + distant(bursts, 0.5, 1300) + distant(horizon, 0.2, 380)
    return outdoors(dice, mix(8, events, loop=True), 0.55, 0.55, loop=True)


def strafe_machine_guns(dice):
    guns = [event for i, rate in enumerate((13.1, 13.9, 14.6)) for event in burst(dice, i * 0.021, 12, rate, 0.95)]
    return outdoors(dice, mix(1.2, guns), 0.35, 0.16)


def strafe_cannon(dice):
    guns = burst(dice, 0, 8, 9.3, 2.1) + distant(burst(dice, 0.024, 8, 9.5, 1.8), 0.6, 4000)
    breech = [(start + 0.045, 0.09 * clang(dice, 0.08, 900, 3500, 0.015)) for start, _ in guns[:8]]
    return outdoors(dice, mix(1.2, guns + breech), 0.35, 0.2)


def bomb(dice, depth):
    return outdoors(dice, blast(dice, 1.6, depth), 0.4, 0.3)


def motor(dice, seconds, low, high):
    """A burning rocket motor, in a band that falls as it goes away."""
    exhaust = pink_noise(dice, seconds) * flutter(dice, seconds, 70, 0.25)
    return unit(swept(exhaust + 0.35 * crackle(dice, seconds, 700, 400, 7000), low, high))


def rocket(dice, pitch):
    band = pitch * curve(0.8, (0, 700), (0.07, 1900), (0.3, 1000), (0.8, 450))
    return mix(0.8, [(0, 0.9 * shot(dice, 1.2)), (0, motor(dice, 0.8, band / 2, band * 2) * decay(0.8, 0.24, 0.03))])


def missile(dice, pitch):
    band = pitch * curve(1.5, (0, 1200), (0.15, 5500), (0.6, 2600), (1.5, 700))
    roar = motor(dice, 1.5, 110 * pitch, band) + 0.5 * motor(dice, 1.5, band / 3, band / 2)
    thrust = curve(1.5, (0, 0), (0.09, 1), (0.45, 0.9), (0.9, 0.55), (1.5, 0.1)) ** 2
    return outdoors(dice, mix(1.5, [(0, 1.6 * shot(dice, 2.8)), (0, roar * thrust)]), 0.3, 0.25)


def bomb_release(dice):
    shackle = thump(0.2, 130, 0.025) + clang(dice, 0.2, 350, 2600, 0.03)
    air = whistle(0.6, 2100, 1350) * flutter(dice, 0.6, 60, 0.25)
    wind = noise(dice, 0.6, 700, 2200) * curve(0.6, (0, 0), (0.15, 1), (0.6, 0))
    return mix(0.7, [(0, shackle), (0.05, 0.4 * clang(dice, 0.1, 900, 4000, 0.015)), (0.1, 0.14 * air + 0.05 * wind)])


def napalm(dice):
    brightness = curve(2, (0, 200), (0.22, 2400), (0.8, 1300), (2, 600))
    flames = unit(swept(pink_noise(dice, 2), 55, brightness)) * flutter(dice, 2, 16, 0.35)
    fire = (flames + 0.22 * crackle(dice, 2, 70, 900, 6000)) * curve(2, (0, 0), (0.13, 1), (0.8, 0.7), (2, 0.1))
    whump = noise(dice, 2, 40, 170) * decay(2, 0.16, 0.025) + thump(2, 52, 0.14)
    return overdriven(fire + 2 * whump, 1.6)


def crash(dice):
    starts = [0, 0.05, 0.13, 0.31, 0.46, 0.7, 0.88, 1.2]
    wreckage = [(start, 0.4 * np.exp(-1.6 * start) * clang(dice, 0.5, 280, 3800, 0.07)) for start in starts]
    tearing = crackle(dice, 0.6, 900, 500, 3800) * flutter(dice, 0.6, 40, 0.7) * decay(0.6, 0.16)
    events = [(0, 0.8 * shot(dice, 3)), (0, 0.25 * tearing), (0.11, blast(dice, 1.9)), *wreckage]
    return outdoors(dice, mix(2, events), 0.35, 0.3)


def nuclear(dice):
    brightness = curve(5, (0, 2500), (0.6, 800), (2, 420), (5, 140))
    thunder = unit(swept(pink_noise(dice, 5), 28, brightness)) * flutter(dice, 5, 7, 0.4)
    roll = overdriven(thunder, 2.5) * curve(5, (0, 0), (0.25, 0.3), (0.8, 1), (2.2, 0.8), (5, 0.05))
    events = [(0, shot(dice, 5)), (0.06, blast(dice, 3.5, 1.5)), (0, 1.1 * roll)]
    return outdoors(dice, mix(5, events), 0.4, 0.8)


def salvo(dice, seconds, starts, size):
    guns = [(start, dice.uniform(0.75, 1) * shot(dice, size * dice.uniform(0.85, 1.15))) for start in starts]
    mounting = [(0.03, 0.07 * clang(dice, 0.8, 140, 900, 0.2))]
    return outdoors(dice, mix(seconds, guns + mounting), 0.55, size / 14)


def naval_guns(dice):
    return salvo(dice, 2, (0, 0.09, 0.42, 0.49, 0.9), 5.5)


def naval_bombardment(dice):
    return salvo(dice, 2.5, (0, 0.07, 0.16, 0.95, 1.05), 10)


def groan(dice, seconds, high, low):
    """Plates under strain: they stick and slip, ever more slowly, and the hull rings with it."""
    pitch = curve(seconds, (0, high * 0.8), (seconds / 4, high), (seconds, low)) * flutter(dice, seconds, 12, 0.03)
    slips = sum(tone(pitch * harmonic) / harmonic**0.5 for harmonic in range(1, 22))
    hull = sum(filtered(slips, mode * 0.95, mode * 1.05) for mode in (190, 340, 570, 910, 1380))
    return unit(hull) * np.sin(np.pi * clock(seconds) / seconds) ** 1.5


def bubble(dice):
    pitch = dice.uniform(180, 950)
    return tone(curve(0.12, (0, pitch), (0.12, pitch * 1.8))) * decay(0.12, 12 / pitch, 0.002)


def ship_sinking(dice):
    water = noise(dice, 3, 300, 2800, order=1) * flutter(dice, 3, 14, 0.3) * curve(3, (0.2, 0), (1.5, 1), (3, 0.2))
    bubbles = [(dice.uniform(0.9, 2.8), dice.uniform(0.02, 0.12) * bubble(dice)) for _ in range(80)]
    steel = [(0.55, 0.15 * groan(dice, 1.5, 92, 58)), (1.5, 0.1 * groan(dice, 1.3, 66, 39)),
             (1.35, 0.16 * clang(dice, 1, 110, 800, 0.22))]
    events = [(0, filtered(blast(dice, 2.2, 1.35), 28, 3000)), (0, 0.06 * water), *steel, *bubbles]
    return outdoors(dice, mix(3, events), 0.35, 0.35)
