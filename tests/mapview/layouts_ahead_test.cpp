// Layouts made ahead, beside the window's thread.
#include "mapview/layouts_ahead.h"

#include <thread>

#include <gtest/gtest.h>

#include "mapview/marker_layout.h"

namespace varnholt {
namespace {

// A crowd of named places holding forces, each lying close enough to its neighbours that their parts contend.
LayoutRequest Crowd(double spread) {
    LayoutRequest request{.Spread = spread, .DetailSpread = spread};
    for (int i = 0; i < 400; ++i) {
        request.Places.push_back({.Position = QPointF{i % 20 * 1.0, i / 20 * 0.7},
                                  .IconDiameter = 12,
                                  .Name = {.Size = {40.0 + i % 7 * 6, 16}},
                                  .Row = {.Size = i % 3 == 0 ? QSizeF{} : QSizeF{26.0 * (1 + i % 4), 20}},
                                  .Rank = {.Mandatory = i % 37 == 0, .Prominence = i % 9, .Men = i % 5 * 1000}});
    }
    return request;
}

// What is taken is what the window would have laid out for that request; and once one is taken, or the view has
// zoomed elsewhere, those asked for with it are no longer to be had, though one may still have been being made.
TEST(LayoutsAhead, ALayoutTakenIsTheOneMadeOnTheSpotForThatRequest) {
    const LayoutRequest nearer = Crowd(40), farther = Crowd(30);
    LayoutsAhead ahead;
    ahead.Begin({nearer, farther});
    const LayoutResult made = LayOut(farther);
    const std::optional<LayoutResult> taken = ahead.Take(farther);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Layouts, made.Layouts);
    EXPECT_EQ(taken->HoldsUntil, made.HoldsUntil);
    EXPECT_FALSE(ahead.Take(nearer));

    ahead.Begin({nearer});
    EXPECT_FALSE(ahead.Take(Crowd(35)));
    EXPECT_FALSE(ahead.Take(nearer));
}

// The way the view zooms, the step beyond the next one is laid out from the next one's layout as soon as that is made,
// whether it is asked for before or after: so a request for it, once the next is taken, takes that layout, made once.
TEST(LayoutsAhead, TheStepBeyondIsLaidOutFromTheNextOneAsSoonAsThatIsMade) {
    LayoutRequest request = Crowd(30);
    LayoutsAhead ahead;
    ahead.Begin({request}, ZoomStep{40, 40});
    for (const double beyond : {50, 60}) {
        const LayoutResult made = LayOut(request);
        const std::optional<LayoutResult> taken = ahead.Take(request);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->Layouts, made.Layouts) << request.Spread;
        request = StepOn(request, taken->Layouts, {beyond - 10, beyond - 10});
        ahead.Begin({request}, ZoomStep{beyond, beyond});
    }
    const LayoutResult made = LayOut(request);
    const std::optional<LayoutResult> last = ahead.Take(request);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Layouts, made.Layouts);
    // The one beyond the last taken, too.
    EXPECT_EQ(ahead.Begun(), 4);
}

// However the parts' spots are shared out among the threads that judge them, as several layouts at once contend for
// those threads, each comes out as it does on its own thread alone.
TEST(LayoutsAhead, ALayoutIsTheSameHoweverManyThreadsJudgeItsSpots) {
    for (const double spread : {12.0, 30.0}) {
        const LayoutRequest request = Crowd(spread);
        const LayoutResult alone = LayOut(request, Judging::ON_ITS_THREAD);
        std::vector<LayoutResult> shared(4);
        std::vector<std::thread> layouts;
        for (LayoutResult& result : shared) layouts.emplace_back([&] { result = LayOut(request); });
        for (std::thread& layout : layouts) layout.join();
        for (const LayoutResult& result : shared) {
            EXPECT_EQ(result.Layouts, alone.Layouts) << spread;
            EXPECT_EQ(result.HoldsUntil, alone.HoldsUntil) << spread;
        }
    }
}

}  // namespace
}  // namespace varnholt
