"""The sounds of a map table: a switch, a pin, a pencil and a rubber stamp. Heard all evening, so short and soft."""
from synthesis import crackle, curve, decay, mix, noise, ring, thump


def tap(dice, low, high, life):
    return noise(dice, 0.05, low, high) * decay(0.05, life, 0.0002)


def button(dice):
    """A bakelite key going down and latching."""
    down = ring(0.1, (215, 0.8, 0.014), (540, 0.8, 0.011), (1180, 0.6, 0.007), (2350, 0.3, 0.004))
    latch = ring(0.06, (820, 0.3, 0.007), (1870, 0.3, 0.005), (3300, 0.15, 0.003))
    return mix(0.14, [(0, down), (0, 0.7 * tap(dice, 700, 5000, 0.003)),
                      (0.042, latch), (0.042, 0.3 * tap(dice, 1500, 6000, 0.002))])


def click(dice):
    """A wooden counter set down on the map."""
    wood = ring(0.12, (180, 0.35, 0.022), (690, 1, 0.015), (1130, 0.5, 0.01), (1790, 0.4, 0.007), (2900, 0.15, 0.004))
    return mix(0.13, [(0, wood), (0, 0.45 * tap(dice, 500, 4000, 0.003)), (0.019, 0.15 * wood)])


def select(dice):
    """A pencil's tick: the point lands, then the stroke goes up."""
    point = ring(0.05, (480, 0.4, 0.009), (1450, 0.8, 0.008), (2650, 0.4, 0.005))
    lead = noise(dice, 0.08, 1800, 5200) + 0.4 * crackle(dice, 0.08, 900, 1500, 6000)
    stroke = lead * curve(0.08, (0, 0), (0.02, 1), (0.08, 0)) ** 2
    return mix(0.12, [(0, point), (0, 0.4 * tap(dice, 1200, 6000, 0.002)), (0.025, 0.13 * stroke)])


def end(dice):
    """The orders are stamped, and the desk bell calls the runner."""
    desk = thump(0.3, 95, 0.045) + ring(0.3, (205, 0.7, 0.04), (370, 0.6, 0.025), (760, 0.35, 0.012))
    bell = ring(0.85, (1175, 1, 0.24), (1179, 0.5, 0.28), (2790, 0.35, 0.11), (4930, 0.1, 0.05))
    paper = noise(dice, 0.2, 900, 4500) * decay(0.2, 0.035, 0.004)
    return mix(1, [(0, 0.35 * tap(dice, 1000, 4500, 0.004)), (0.045, desk), (0.045, 0.8 * tap(dice, 200, 2500, 0.008)),
                   (0.05, 0.1 * paper), (0.15, 0.13 * bell)])
