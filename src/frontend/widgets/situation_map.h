#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <vector>

#include "data/theatre/theatre.h"
#include "save/save_file.h"

namespace varnholt {

// Who holds what when a game opens.
struct Situation {
    Q_GADGET
    QML_VALUE_TYPE(situation)

public:
    struct Place {
        QString Name;
        QPointF Position;
        Side Holder;  // `NO_SIDE` for a neutral country's.
        bool Objective;
    };

    std::vector<Place> Places;
    QRectF Focus{-25, -35, 50, 70};  // What must be in view, in map units: left alone, the whole theatre.

    // Only QML asks, to learn whether the picture needs redrawing.
    bool operator==(const Situation& other) const { return this == &other; }
};

// An empty scenario if its file is damaged: the menu goes on without the picture, and the game says what is wrong.
Scenario PreviewOf(std::string_view key, const Theatre& theatre);

// A campaign is framed on its objectives. The other two show the whole map, with neither objectives nor neutrals.
Situation CampaignSituation(const Scenario& scenario);
Situation SandboxSituation(const Scenario& scenario);
Situation MissionSituation(const SaveFile& mission, const Theatre& theatre);

// A small still picture of a situation on the paper map.
class SituationMap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(varnholt::Situation situation MEMBER situation_ NOTIFY changed)
    Q_PROPERTY(QColor axisColour MEMBER axisColour_ NOTIFY changed)
    Q_PROPERTY(QColor alliedColour MEMBER alliedColour_ NOTIFY changed)
    Q_PROPERTY(QColor neutralColour MEMBER neutralColour_ NOTIFY changed)
    Q_PROPERTY(QColor inkColour MEMBER inkColour_ NOTIFY changed)
    Q_PROPERTY(QColor textColour MEMBER textColour_ NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER font_ NOTIFY changed)

public:
    explicit SituationMap(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QTransform View() const;
    void PaintGround(QPainter& painter, const QTransform& view) const;
    void PaintPlaces(QPainter& painter, const QTransform& view) const;
    void PaintNames(QPainter& painter, const QTransform& view) const;
    QColor ColourOf(Side holder) const;

    Situation situation_;
    QColor axisColour_;
    QColor alliedColour_;
    QColor neutralColour_;
    QColor inkColour_;
    QColor textColour_;
    QFont font_;
};

}  // namespace varnholt
