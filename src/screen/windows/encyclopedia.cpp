/*
 * Pages through the types in use in one of three tables. Choosing a table collects its rows in use
 * and turns to the first, and further steps go round that list in either direction, loading an
 * article and signalling the view. The list is collected only when a table is chosen, so a type
 * that comes into use later waits until the next choice.
 */
#include "screen/windows/encyclopedia.h"

#include "base/log.h"
#include "base/numbers.h"
#include "screen/windows/articles.h"

namespace varnholt {
namespace {

// How many rows a search for a type in use reads before it gives up.
constexpr int SEARCH_LIMIT = 1000;

template <typename Type>
std::vector<int> RowsWhere(const World& world, std::span<const Type> table, bool (*inUse)(const World&, const Type&)) {
    // These are row numbers in the full table, in ascending order, which ArticleAt uses to look
    // the type up again.
    std::vector<int> rows;
    for (int row = 0; row < Count(table); ++row) {
        if (inUse(world, table[row])) rows.push_back(row);
    }
    return rows;
}

}  // namespace

void Encyclopedia::setEncyclopediaMode(Table mode) {
    mode_ = mode;
    rows_ = RowsInUse();
    // One step forward from -1 lands on place 0.
    place_ = -1;
    searched_ = -1;
    // Turn leaves the article alone when there are no rows, so the last table's article must be
    // cleared here.
    article_ = {};
    encyclopediaNext();
}

void Encyclopedia::encyclopediaNext() {
    if (rows_.empty()) {
        searched_ = (searched_ + SEARCH_LIMIT) % TableSize();
        LOG_ERROR("Failed to find next unit ({})! Showing unit 1", searched_);
    }
    Turn(1);
}

void Encyclopedia::encyclopediaPrevious() {
    if (rows_.empty()) {
        // In C++ the remainder of a negative number is not positive, hence the added TableSize.
        // With 300 rows and searched_ at 99, -901 % 300 is -1, which becomes 299.
        searched_ = ((searched_ - SEARCH_LIMIT) % TableSize() + TableSize()) % TableSize();
        LOG_ERROR("Failed to find previous unit! Showing unit 1");
    }
    Turn(-1);
}

QString Encyclopedia::EmptyText() const {
    const char* kind = mode_ == ENCYCLOPEDIA_AIRCRAFT ? "aircraft" : mode_ == ENCYCLOPEDIA_SHIPS ? "warships" : "tanks";
    return QStringLiteral("No %1 present in this campaign").arg(kind);
}

// Modes other than aircraft and ships fall through to vehicles, as in RowsInUse and ArticleAt.
int Encyclopedia::TableSize() const {
    if (mode_ == ENCYCLOPEDIA_AIRCRAFT) return Count(world_.tables.Aircraft);
    return mode_ == ENCYCLOPEDIA_SHIPS ? Count(world_.tables.Warships) : Count(world_.tables.Vehicles);
}

std::vector<int> Encyclopedia::RowsInUse() const {
    if (mode_ == ENCYCLOPEDIA_AIRCRAFT) return RowsWhere(world_, world_.tables.Aircraft, AircraftInUse);
    if (mode_ == ENCYCLOPEDIA_SHIPS) return RowsWhere(world_, world_.tables.Warships, ShipInUse);
    return RowsWhere(world_, world_.tables.Vehicles, TankInUse);
}

FactCard Encyclopedia::ArticleAt(int row) const {
    if (mode_ == ENCYCLOPEDIA_AIRCRAFT) return ArticleOn(world_, world_.tables.Aircraft[row]);
    if (mode_ == ENCYCLOPEDIA_SHIPS) return ArticleOn(world_, world_.tables.Warships[row]);
    return ArticleOn(world_, world_.tables.Vehicles[row]);
}

void Encyclopedia::Turn(int pages) {
    if (!rows_.empty()) {
        // Adding ArticleCount keeps a backward step from going negative: with 5 articles, going
        // back from 0 gives (0 - 1 + 5) % 5 = 4.
        place_ = (place_ + pages + ArticleCount()) % ArticleCount();
        article_ = ArticleAt(DisplayIndex());
        if (mode_ == ENCYCLOPEDIA_AIRCRAFT) LOG_INFO("Displaying AcType {} - {}", DisplayIndex(), article_.Title);
    }
    emit changed();
}

}  // namespace varnholt
