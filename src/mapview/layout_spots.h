#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "mapview/layout_plan.h"

// The spots that a name or a row of counters may take around its place, each with what it costs the reader: the
// farther down the spots' order of preference, the smaller, the farther set off, the costlier. At each scale the spot
// of the last layout comes first, and the side on which the part stood before comes before the other sides, so that
// the map keeps still as it zooms.
namespace varnholt {

enum class Stand {
    BESIDE,    // Beside its icon.
    ON_PLACE,  // A row over its own icon, as on a printed map.
    LED,       // Set off, with a leader to the icon.
    // A name that must be drawn, set off where its place crowds at this zoom though its neighbours may draw apart
    // before the next layout: close by, with its leader's end nearer its own icon than any other.
    LED_CLOSE_BY,
    AMONG_COUNTERS,  // A row against other rows, covering none of them.
    OVER_COUNTERS,   // A row over others, hiding what it must.
};

// The spots of a part are ordered in bands of this width: a scale, a way of standing, a leader's length. The spots of
// last resort, a row over others and a name close by, come in the last bands.
constexpr double SPOT_BAND = 1000;

struct Spot {
    QRectF Box;  // From the place.
    double Scale = 1;
    Stand How = Stand::BESIDE;
    double Cost = 0;
    // The part's spot of the last layout, carried along with its icon, which it keeps while it stands clear of the
    // other parts by a little less than a part that comes to a spot anew must keep; where it was set off, while it
    // reads as its own as any part set off must.
    bool Kept = false;
    // And at the scale at which it stood, or the largest below it where that is no longer one of its scales, beside
    // its icon or on it.
    bool Last = false;
};

// The part's spot of the last layout, carried along, stands in one of the bands before this one.
constexpr int KEPT_BANDS = 5;

// Which band a spot's cost falls in.
inline int BandOf(const Spot& spot) {
    return int(spot.Cost / SPOT_BAND);
}

struct Claim;
struct Distance;

// How far off, and how finely, a name that must be drawn is set off with a leader where no spot beside its place reads
// as its own.
struct LeaderReach {
    // The leader's lengths, a band each: those up to the first that reaches this.
    double Longest = 0;
    // Whether the leader must come no longer than `Longest` all through this step of the zoom, measured to the letters
    // as the places draw apart before the next layout: from far off, where a few units more carry a name across the
    // network. Close by, a band's length is near enough the leader's.
    bool Measured = false;
    // Of the directions in which a name is set off, the first so many: the finer, the more ways a leader has to find
    // between crowded icons.
    size_t Directions = 0;
    // Beyond the longest leader of any other name, a band also tries the lengths between its own and the last band's,
    // this far apart; none where 0.
    double Step = 0;
    // Whether, after every length, the name may stand just off its icon's rim (see `RIM_LEADER`).
    bool Rim = false;
    // Whether, after every length, the name also tries the ways between its directions, at every step of the reach
    // and as short as a step: a place hemmed in on every side may leave its name only a narrow way out, or room only
    // a hair off its rim.
    bool Finer = false;
    // As the last resort, set off close by its place (see `Stand::LED_CLOSE_BY`): the lengths up to the first that
    // reaches this.
    double LongestLastResort = 0;
};

// The reach of the claim's name at this distance. From far off a leader longer than two counters, across the crowded
// network, reads worse than no name at all. But an objective, whose neighbours crowd it so that no spot within two
// counters reads as its own, is named out on open ground or at sea up to four counters off, on a leader that passes
// no other icon and threads its way between them. A place that a side must take, which the map names at every zoom,
// threads its way the most finely.
LeaderReach LeaderReachOf(const Claim& claim, const PlaceRank& rank, const Distance& distance);

// What a part may try: `wanted`, it must be drawn; `setOff`, a row may be set off with a leader, as from far off the
// armies at the front and those that the player looks at may be where no spot by their place is free.
struct Seeking {
    double Radius = 0;  // Of its icon.
    double Detail = 1;  // The icons' scale.
    bool Wanted = false;
    bool SetOff = false;
    LeaderReach Leaders;                 // Of a name (see `LeaderReachOf`).
    const MarkerLayout* Last = nullptr;  // Null where the map is new.
    double LastRadius = 0;               // Of its icon in the last layout.
    // Until the next layout the parts move apart with the places, by up to this share of their distance from their
    // icon, and their leaders grow so.
    double StretchShare = 0;
    // Whether the icons, which stand still all through a layout, leave the part room at a spot: one that lies over
    // another place's icon is never made, as no search could take it. Any, where null.
    std::function<bool(const Spot&)> IconsLeave;
};

// The cost below which a spot is as good as `spot` for a part that moves to make way for a lesser one: in the same
// band, and on the same side of its icon where `spot` kept its side.
double AsGoodAs(const Spot& spot);

// Whether the spot stands on the side of its icon where the part stood in the last layout, or the part stood nowhere.
bool KeepsSide(const Spot& spot);

// The cost below which a spot of the band of `spot`, or of a better one, is the part's spot of the last layout or
// stands on the side of its icon where the part stood then.
double OnItsSideBelow(const Spot& spot);

// The part's box of the last layout, of `size` now, carried along with its icon as that grew from `lastRadius` to
// `radius` or shrank.
QRectF Carried(const QRectF& last, double lastRadius, double radius, QSizeF size);

// A part's spots, cheapest first, made a band at a time as a search goes down them: most parts take one of their
// first few, while a name that must be drawn has hundreds to fall back on. No spot costs more than one of a later
// band, so that the spots of each band, in their order, follow those of the one before.
class SpotList {
public:
    using Band = std::pmr::vector<Spot>;

    // Makes the part's spots, a band at a time (see `NameSpots`, `RowSpots`).
    class Maker {
    public:
        virtual ~Maker() = default;
        // The spots of one band, in their order, in the list's `memory`.
        virtual Band MakeBand(int band, std::pmr::memory_resource* memory) = 0;
        // The part's spot of the last layout in a band, which comes first in it where it stands there at its scale,
        // made alone.
        virtual std::optional<Spot> Kept(int band) const = 0;
    };

    // A maker, or the part's spot of the last layout made alone, in the list's memory, and given back there.
    struct GivenBack {
        std::pmr::memory_resource* Memory = nullptr;
        size_t Bytes = 0;
        size_t Alignment = 0;
        void operator()(Maker* maker) const {
            maker->~Maker();
            Memory->deallocate(maker, Bytes, Alignment);
        }
        void operator()(Spot* spot) const { Memory->deallocate(spot, sizeof(Spot), alignof(Spot)); }
    };
    using MakerIn = std::unique_ptr<Maker, GivenBack>;
    // A maker of the kind made in `memory`: a list is made for every part that is laid out, from far off on many
    // threads at once, which would else take turns at the one heap.
    template <class Kind, class... Args>
    static MakerIn MakeIn(std::pmr::memory_resource* memory, Args&&... args) {
        void* at = memory->allocate(sizeof(Kind), alignof(Kind));
        return MakerIn{new (at) Kind(std::forward<Args>(args)...), GivenBack{memory, sizeof(Kind), alignof(Kind)}};
    }

    // `bands`, from the cheapest; the part's spot of the last layout may stand in the first `keptBands` of them, and
    // in none where the part may not keep it. The spots are made in `memory`, which outlives the list, as `bands` and
    // `maker` are.
    SpotList(std::pmr::vector<int> bands, size_t keptBands, MakerIn maker, std::pmr::memory_resource* memory)
        : bands_{std::move(bands)},
          keptBands_{keptBands},
          maker_{std::move(maker)},
          kept_{nullptr, GivenBack{memory}},
          memory_{memory},
          made_{memory},
          order_{memory} {}

    // The spot `at` so far down the order; null past the last.
    const Spot* At(size_t at) { return at < order_.size() || Reaches(at) ? order_[at] : nullptr; }
    // How many spots have been made so far: `At` any below it makes no more.
    size_t Made() const { return order_.size(); }
    // How far down the order the part's spot of the last layout stands, at the scale at which it stood, or at the
    // largest below it that is one of its scales now. Only the bands up to it are made, and where it stands in the
    // first band, it alone: most parts keep their spot, and never look further.
    std::optional<size_t> Last();
    // The part's spot of the last layout in each of the bands before `band` that holds one, cheapest first, each made
    // alone: what a part that grows asks of them, without their other spots.
    std::vector<Spot> KeptBefore(int band) const;
    // Takes the bands from the `from`th on, as far as `before` has made them, from a list of the same part's spots
    // that differs from this one only in its first `from` bands; makes those first. Returns where the bands taken
    // begin down the order of `before` and of this list, or nothing where `before` made none of them.
    std::optional<std::pair<size_t, size_t>> TakeBandsFrom(const SpotList& before, size_t from);

private:
    // Whether there is a spot `at` so far down the order, making the bands that come before it.
    bool Reaches(size_t at);
    void MakeBand();

    std::pmr::vector<int> bands_;
    size_t keptBands_;
    MakerIn maker_;
    std::unique_ptr<Spot, GivenBack> kept_;  // Made alone, ahead of its band (see `Last`).
    std::pmr::memory_resource* memory_;
    // The bands made so far, each of which stays where it is as more are made, and their spots in their order.
    std::pmr::vector<Band> made_;
    std::pmr::vector<const Spot*> order_;
};

// The name's spots; `row`, its own place's row where it stands on the place. `memory`, as for the list.
SpotList NameSpots(const NameShape& name, const Seeking& seeking, const QRectF& row,
                   std::pmr::memory_resource* memory = std::pmr::get_default_resource());
// Only so many of the name's first bands, beside its icon, hold spots beside that row: the others are the same wherever
// the row stands.
constexpr size_t NAME_BANDS_BY_ROW = 2;
SpotList RowSpots(const RowShape& row, const Seeking& seeking,
                  std::pmr::memory_resource* memory = std::pmr::get_default_resource());

// The largest scale at which a row of counters is drawn at this zoom.
double LargestRowScale(double detail);

}  // namespace varnholt
