#pragma once

#include <QObject>

#include "screen/windows/fact_card.h"
#include "world/world.h"

namespace varnholt {

// The reader's place among the aircraft, warships or vehicles of this game.
class Encyclopedia : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The statistics window owns it.")
    Q_PROPERTY(Table mode READ DisplayMode NOTIFY changed)
    Q_PROPERTY(varnholt::FactCard article READ Article NOTIFY changed)
    Q_PROPERTY(int number READ Number NOTIFY changed)
    Q_PROPERTY(int count READ ArticleCount NOTIFY changed)
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY changed)

public:
    enum Table { ENCYCLOPEDIA_AIRCRAFT, ENCYCLOPEDIA_SHIPS, ENCYCLOPEDIA_TANKS };
    Q_ENUM(Table)

    explicit Encyclopedia(const World& world) : world_{world} {}

    // Opens the table at its first type in use.
    Q_INVOKABLE void setEncyclopediaMode(varnholt::Encyclopedia::Table mode);
    // Both go round at the ends.
    Q_INVOKABLE void encyclopediaNext();
    Q_INVOKABLE void encyclopediaPrevious();

    Table DisplayMode() const { return mode_; }
    // The row of the type table that is shown; -1 while no type is in use.
    int DisplayIndex() const { return rows_.empty() ? -1 : rows_[place_]; }
    const FactCard& Article() const { return article_; }
    int Number() const { return place_ + 1; }
    int ArticleCount() const { return static_cast<int>(rows_.size()); }
    // What stands in place of an article when the table has none.
    QString EmptyText() const;

signals:
    void changed();

private:
    int TableSize() const;
    std::vector<int> RowsInUse() const;
    FactCard ArticleAt(int row) const;
    void Turn(int pages);

    const World& world_;
    Table mode_ = ENCYCLOPEDIA_AIRCRAFT;
    std::vector<int> rows_;
    int place_ = 0;      // In `rows_`.
    int searched_ = -1;  // The row at which a search in a table with no type in use gave up.
    FactCard article_;
};

}  // namespace varnholt
