#pragma once

#include <QObject>
#include <QQmlEngine>
#include <filesystem>
#include <optional>

#include "editor/model/mission_file.h"
#include "editor/model/mission_texts.h"
#include "editor/model/unit_placer.h"
#include "editor/panels/base_form.h"
#include "editor/panels/diplomacy_form.h"
#include "editor/panels/map_form.h"
#include "editor/panels/new_unit_form.h"
#include "editor/panels/scenario_form.h"
#include "editor/panels/unit_form.h"
#include "mapview/map_view.h"
#include "screen/units/unit_list_model.h"

namespace varnholt {

// The editor screen: its tabs, the selected base, the orders on ticked units, saving and leaving.
class MissionEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the screen's controller.")
    Q_PROPERTY(varnholt::MapView* map READ Map CONSTANT)
    Q_PROPERTY(varnholt::UIAudio* sounds READ Sounds CONSTANT)
    Q_PROPERTY(varnholt::UnitListModel* units READ Units CONSTANT)
    Q_PROPERTY(varnholt::ScenarioForm* scenario READ ScenarioPanel CONSTANT)
    Q_PROPERTY(varnholt::MapForm* mapSetup READ MapPanel CONSTANT)
    Q_PROPERTY(varnholt::BaseForm* base READ BasePanel CONSTANT)
    Q_PROPERTY(varnholt::NewUnitForm* newUnit READ NewUnitPanel CONSTANT)
    Q_PROPERTY(varnholt::UnitForm* details READ DetailsPanel CONSTANT)
    Q_PROPERTY(varnholt::DiplomacyForm* diplomacy READ DiplomacyPanel CONSTANT)
    Q_PROPERTY(int tab MEMBER tab_ NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QStringList baseTabs MEMBER baseTabs_ NOTIFY changed)
    Q_PROPERTY(QString infoText MEMBER infoText_ NOTIFY changed)
    Q_PROPERTY(bool unitsTicked READ OffersOrders NOTIFY changed)
    Q_PROPERTY(QString orderText READ OrderText NOTIFY changed)
    Q_PROPERTY(QString fileToReplace MEMBER fileToReplace_ NOTIFY changed)
    Q_PROPERTY(bool askingToLeave READ IsAskingToLeave NOTIFY changed)

public:
    enum Tab { TAB_INFO, TAB_GROUND, TAB_AIR, TAB_SEA, TAB_MAP, TAB_OBJECTIVES };
    Q_ENUM(Tab)
    enum EditorOrder {
        MISSIONEDITOR_MOVE = 100,
        MISSIONEDITOR_DELETE,
        MISSIONEDITOR_SELECTMAPCENTRE,
        MISSIONEDITOR_DUPLICATE
    };
    Q_ENUM(EditorOrder)

    // Opens the file, or a blank mission if there is none or it is refused.
    MissionEditor(Services& services, const Theatre& theatre, const std::optional<std::filesystem::path>& file);

    // Carries out the order that waits for a base, if there is one.
    void SelectBase(Location& base);

    Q_INVOKABLE void openTab(int tab);
    Q_INVOKABLE void addUnit();
    Q_INVOKABLE void addOrder(int order);
    Q_INVOKABLE void cancelOrder();

    // Each may ask first: before replacing another mission's file, and before changes are thrown away.
    Q_INVOKABLE void saveGame();
    Q_INVOKABLE void returnToMenu();
    Q_INVOKABLE void answer(bool goOn);
    // Installed on the window, it asks the same before the window is closed.
    bool eventFilter(QObject* window, QEvent* event) override;

    MissionDraft& Draft() { return mission_; }
    MapView* Map() { return &map_; }
    UIAudio* Sounds() { return &sounds_; }
    UnitListModel* Units() { return &units_; }
    ScenarioForm* ScenarioPanel() { return &scenario_; }
    MapForm* MapPanel() { return &mapSetup_; }
    BaseForm* BasePanel() { return &base_; }
    NewUnitForm* NewUnitPanel() { return &newUnit_; }
    UnitForm* DetailsPanel() { return &details_; }
    DiplomacyForm* DiplomacyPanel() { return &diplomacy_; }

    QString Title() const;
    bool OffersOrders() const { return !currentOrder_ && !units_.Ticked().empty(); }
    QString OrderText() const;
    bool IsAskingToLeave() const { return askedExit_ != nullptr; }

signals:
    void changed();
    void alertPosted(const QString& message);
    void Left();
    void QuitRequested();

private:
    using Exit = void (MissionEditor::*)();  // One of the two signals.

    void Open(const std::filesystem::path& file);
    void ConnectPanels();
    void PostAlert(std::string_view message);

    std::optional<UnitKind> ListedKind() const;
    void OfferNewUnits();
    void CarryOutOrderAt(Location& base);
    void ShowSelection();
    void RefreshUnitList();
    void UpdateLocations();
    void SetupTabText(const Location& base, const PerSide<ForcesAtBase>& garrisons);
    void FrameMission();

    std::filesystem::path TargetFile() const { return GetFileName(dataFolder_, mission_.Name); }
    void WriteAndLeave();
    // From here on, leaving loses nothing that matters.
    void MarkUnchanged();
    // If not, the player is asked, and a yes takes that exit.
    bool MayLeave(Exit exit);

    const std::filesystem::path dataFolder_;
    const Theatre& theatre_;
    MissionDraft mission_;
    UnitPlacer placer_{mission_, [this](std::string_view message) { PostAlert(message); }};
    std::filesystem::path openedFile_;
    std::string unchanged_;  // To tell whether leaving would lose anything.

    MapView map_;
    UIAudio sounds_;
    UnitListModel units_{sounds_};
    ScenarioForm scenario_{mission_};
    MapForm mapSetup_{mission_, placer_};
    BaseForm base_{mission_};
    NewUnitForm newUnit_{mission_, placer_};
    UnitForm details_{mission_, placer_};
    DiplomacyForm diplomacy_{mission_};

    int tab_ = TAB_OBJECTIVES;
    Location* selectedBase_ = nullptr;
    std::optional<EditorOrder> currentOrder_;  // It waits for a click on a base.
    QStringList baseTabs_;
    QString infoText_;
    QString fileToReplace_;
    Exit askedExit_ = nullptr;
};

}  // namespace varnholt
