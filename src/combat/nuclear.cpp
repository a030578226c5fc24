/*
 * Applies a nuclear hit to a place and its divisions, or to one squadron on an airfield, with
 * losses drawn at random.
 */
#include "combat/nuclear.h"

namespace varnholt::combat {
namespace {

// Enough to leave nothing of a base of any ordinary size.
constexpr float NUCLEAR_DAMAGE = 1000;

}  // namespace

void Detonate(const Action& strike, std::span<Division* const> divisions) {
    strike.report.Interesting = true;
    strike.place.AddDamage(NUCLEAR_DAMAGE);
    for (Division* division : divisions) {
        GroundLosses losses = Holdings(*division);
        // Only the men are scaled; the other figures stay as Holdings gave them. The draw can
        // exceed 1, hence the cap: 10,000 men at 1.05 would lose 10,500.
        losses.Men = std::min(losses.Men, FloorToInt(strike.random.Real(0.8f, 1.1f) * losses.Men));
        strike.ShowHit(*division, ROLE_DEFENDING, losses);
        strike.Inflict(*division, losses, MORALE_LOSS_AIRSTRIKE);
        if (losses.Men > 0) strike.Log("\t{} loses {}", division->Name, LossText(losses));
    }
}

void BlastAirfield(const Action& strike, Squadron& squadron, float exposure, int present) {
    // A strength of 20, an exposure of 0.5 and a draw of 1.5 give 15, cut to 12 if only 12 are
    // present.
    const int lost = std::min(present, FloorToInt(exposure * strike.random.Real(0.5f, 2) * squadron.Strength));
    strike.BookAircraft(squadron, lost);
    if (lost > 0) strike.Log("\t{} loses {}x {}", squadron.Name, lost, squadron.Type->Name);
}

}  // namespace varnholt::combat
