#pragma once

#include <optional>

#include "app/application.h"
#include "play/player.h"
#include "support/temporary_folder.h"

namespace varnholt {

// The fixture for the whole application, started with an empty data folder.
class PlayTest : public testing::Test, public Player {
public:
    PlayTest() { Restart(); }

    GameWindow& Window() override { return application_->Window(); }
    Services& Shared() override { return application_->Shared(); }

    const StartSettings& Start() const { return application_->Start(); }

    // From the main menu into a new game.
    void StartCampaign(const QString& campaign, const QString& side, int slot = 0) {
        Click("New Campaign");
        Choose("Campaign list", campaign);
        if (Find("Side list").isEnabled()) Choose("Side list", side);
        Click("Start Campaign");
        ChooseSlot(slot);
    }

    void ChooseSlot(int slot) {
        Click(QString{"slot%1"}.arg(slot));
        Settle();
    }

    // Quits and starts again with the same data folder.
    void Restart(std::uint64_t seed = 1) {
        application_.emplace(TestEnvironment(data_.Path(), seed));
        Settle();
    }

    // The controller of the screen in the window, or null if it is of another kind.
    template <class Controller>
    Controller* Current() {
        return dynamic_cast<Controller*>(Window().CurrentController());
    }

private:
    TemporaryFolder data_;
    std::optional<Application> application_;
};

}  // namespace varnholt
