"""Aircraft and tanks."""
import numpy as np

from synthesis import (clang, clock, curve, decay, duration, flutter, flying_past, mix, noise, outdoors, overdriven,
                       pink_noise, shaped, thump, tone, turns, unit)

FLY_PAST = 4
NEAREST_AT = 1.3
# The engine runs for longer than it is heard, since its sound arrives squeezed together as it approaches.
RUNNING = 8


def exhaust(dice, revolutions, cylinders):
    """A piston engine at these revolutions a second. No two cylinders fire alike, and that is the growl."""
    firings = turns(revolutions) * cylinders / 2
    strengths = dice.uniform(0.55, 1, cylinders)[firings.astype(int) % cylinders]
    pulses = strengths * np.exp(-5 * (firings % 1)) * np.minimum(firings % 1 * 14, 1)
    return pulses * (1 + 0.5 * noise(dice, duration(pulses), 200, 2500))


def engine_piston(dice):
    revolutions = 41 * flutter(dice, RUNNING, 3, 0.004)
    engine = unit(shaped(exhaust(dice, revolutions, 9), 70, 2200))
    propeller = unit(sum(tone(revolutions * 2.25 * harmonic) / harmonic for harmonic in range(1, 14)))
    source = overdriven(engine + 0.8 * propeller + 0.25 * noise(dice, RUNNING, 300, 4000), 2)
    return flying_past(source * flutter(dice, RUNNING, 8, 0.1), FLY_PAST, NEAREST_AT, speed=85, distance=55)


def engine_jet(dice):
    """The compressor whines ahead of the aircraft; the exhaust roars behind it."""
    ahead = curve(RUNNING, (3.4, 1), (4.6, 0.12))
    shaft = flutter(dice, RUNNING, 120, 0.004)
    whine = sum(strength * tone(pitch * shaft) for pitch, strength in [(1450, 0.5), (2380, 1), (2910, 0.4)])
    roar = unit(shaped(pink_noise(dice, RUNNING), 110, 5000)) * flutter(dice, RUNNING, 45, 0.2)
    thunder = noise(dice, RUNNING, 50, 420) * flutter(dice, RUNNING, 12, 0.35)
    source = 0.33 * whine * ahead + roar + 1.2 * thunder * (1 - ahead)
    return flying_past(source, FLY_PAST, NEAREST_AT, speed=135, distance=85)


def engine_rotor(dice):
    def blade(strength):
        slap = noise(dice, 0.12, 180, 1700) * decay(0.12, 0.011, 0.001)
        return strength * dice.uniform(0.85, 1) * (slap + 1.7 * thump(0.12, 72, 0.02))

    chops = 10.8
    rotor = mix(FLY_PAST, [(i / chops, blade(1 - 0.15 * (i % 2))) for i in range(int(FLY_PAST * chops))])
    wash = noise(dice, FLY_PAST, 200, 2600) * (1 + 0.6 * np.cos(2 * np.pi * chops * clock(FLY_PAST)))
    drift = curve(FLY_PAST, (0, 1.02), (1, 1.015), (2.2, 0.98), (4, 0.97)) * flutter(dice, FLY_PAST, 40, 0.002)
    tail_rotor = unit(sum(tone(55 * harmonic * drift) / harmonic**0.7 for harmonic in range(2, 12)))
    source = overdriven(rotor, 1.8) + 0.07 * wash + 0.05 * tail_rotor + 0.012 * tone(3100 * drift)
    return outdoors(dice, source, 0.25, 0.12) * curve(FLY_PAST, (0, 0), (0.1, 0.55), (1.3, 1), (2.5, 0.8), (4, 0.05))


def squeal(dice, pitch):
    swell = curve(0.5, (0, 0), (0.2, 1), (0.5, 0))
    return tone(pitch * flutter(dice, 0.5, 14, 0.015)) * flutter(dice, 0.5, 25, 0.6) * swell


def tanks(dice):
    """Every engine makes a whole number of cycles, and every track passes a whole number of links, in one loop."""
    seconds = 5
    lap = 2 * np.pi * clock(seconds) / seconds
    engines = sum(strength * exhaust(dice, revolutions * (1 + 0.1 * np.sin(surges * lap + revolutions)), cylinders)
                  for revolutions, cylinders, surges, strength in [(14, 8, 1, 1), (11.2, 12, 2, 0.6)])
    links = [((i + dice.uniform(0, 0.25)) * seconds / count, dice.uniform(0.3, 1) * clang(dice, 0.1, 450, high, 0.014))
             for count, high in [(58, 3800), (43, 2200)] for i in range(count)]
    squeals = [(start, squeal(dice, pitch))
               for start, pitch in [(0.5, 1850), (1.3, 2300), (2.6, 1700), (3.3, 2150), (4.4, 1950)]]
    column = (unit(shaped(engines, 45, 800)) + 0.35 * noise(dice, seconds, 35, 160)
              + 0.38 * unit(mix(seconds, links, loop=True)) + 0.14 * mix(seconds, squeals, loop=True))
    return outdoors(dice, column, 0.3, 0.12, loop=True)
