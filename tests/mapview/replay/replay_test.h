/*
 * Gives the replay tests a screen with an ActionDisplay on it and ways to drive and search it.
 * Play starts a replay from a staged battle, Sees and SecondsToTheEnd step its frames, and Showing
 * walks the node tree for a picture. Field() goes through the current replay, so Play must come
 * first.
 */
#pragma once

#include "mapview/replay/action_display.h"
#include "mapview/replay/actors/aircraft.h"
#include "mapview/replay/actors/land_unit.h"
#include "mapview/replay/actors/warship.h"
#include "mapview/replay/replay.h"
#include "mapview/replay/staged_battle.h"
#include "platform/scene/particles.h"
#include "play/screen_test.h"

namespace varnholt {

class ReplayTest : public ScreenTest {
public:
    ReplayTest() {
        QObject::connect(&Display, &ActionDisplay::Finished, [this] { ++TimesFinished; });
    }

    void Play(const StagedBattle& battle) { Display.Play(battle.Report, battle.Place, battle.Game.DateStatic); }
    const Battlefield& Field() { return Display.Current()->Field(); }

    // Steps frames, without drawing them, until the condition holds or the replay is over.
    bool Sees(const std::function<bool()>& condition) {
        while (Display.IsPlaying() && !condition()) Shared().Frames.Step();
        // True means that the condition held with the replay still on; one that ran out gives
        // false.
        return Display.IsPlaying();
    }

    float SecondsToTheEnd() {
        int frames = 0;
        // The condition counts its own calls, one before each step, so 90 steps give 90. The limit
        // stops a replay that doesn't end.
        Sees([&] { return ++frames > 1000; });
        return static_cast<float>(frames) * FrameLoop::FRAME_SECONDS;
    }

    // The sprite, or the puffs of an effect, on stage whose file has that in its name.
    const Node* Showing(const QString& picture) { return Search(Field().Root, picture); }

    ActionDisplay& Display = Open<ActionDisplay>(TEST_QML("replay/ReplayScreen.qml"), Shared());
    int TimesFinished = 0;

private:
    static bool Shows(const Node& node, const QString& picture) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->Picture().contains(picture);
        const auto* puffs = dynamic_cast<const Particles*>(&node);
        return puffs && puffs->Count() > 0 && puffs->Style().Picture.contains(picture);
    }

    static const Node* Search(const Node& node, const QString& picture) {
        // An inactive node hides its whole branch.
        if (!node.IsActive()) return nullptr;
        if (Shows(node, picture)) return &node;
        for (const Node* child : node.Children()) {
            if (const Node* found = Search(*child, picture)) return found;
        }
        return nullptr;
    }
};

}  // namespace varnholt
