/*
 * Fills the player's report by asking an IntelligenceStaff for random leads until enough different
 * lines have come in, and joins the lines into one text on request.
 */
#include "turn/intelligence.h"

#include "turn/intelligence_staff.h"

namespace varnholt {
namespace {

constexpr int MAX_ATTEMPTS = 500;

bool HasReport(const GameLogic& game) {
    return game.AIEnabled && game.start.PlayerCount == 1;
}

}  // namespace

void GenerateIntelligence(GameLogic& game) {
    if (!HasReport(game)) return;
    // Blank entries are the free places that AddIntelLine looks for.
    game.IntelLines.assign(INTEL_LINE_COUNT, {});
    IntelligenceStaff staff(game);
    int written = 0;
    // Leads can come back empty or repeat a line, so the tries are capped; places not filled by
    // then stay blank.
    for (int attempt = 0; attempt < MAX_ATTEMPTS && written < INTEL_LINE_COUNT; ++attempt) {
        std::string line = staff.FollowAnyLead();
        if (!line.empty() && AddIntelLine(game, std::move(line))) ++written;
    }
}

std::string GetIntelligenceString(const GameLogic& game) {
    if (!HasReport(game)) return {};
    std::string text;
    for (const std::string& line : game.IntelLines) text += line + "\n\n";
    return text;
}

bool AddIntelLine(GameLogic& game, std::string line) {
    if (Contains(game.IntelLines, line)) return false;
    const auto entry = std::ranges::find_if(game.IntelLines, &std::string::empty);
    if (entry != game.IntelLines.end()) *entry = std::move(line);
    return true;
}

void SetFullIntel(World& world) {
    for (Location& location : world.lman) location.IntelLevel = {FULL_INTEL, FULL_INTEL};
}

}  // namespace varnholt
