/*
 * Ties the map, the unit list and the forms of the editor to one mission draft. A click on the map
 * first carries out a pending order and then selects the base, after which ShowSelection and
 * UpdateLocations refill the panels from the draft. The selected base and the tab change together:
 * the map and objectives tabs go with no base, the others need one. Leaving compares the draft
 * with a snapshot in JSON, and a question to the user stays pending in fileToReplace_ or
 * askedExit_ until answer is called.
 */
#include "editor/mission_editor.h"

#include <QEvent>

#include "save/save_json.h"
#include "save/save_texts.h"
#include "save/validator.h"

namespace varnholt {
namespace {

// The author of a mission knows all about both sides.
constexpr float EDITOR_INTEL = 999;

// Two divisions without men count as 2 men, while 8000 men in two divisions remain 8000.
Presence PresenceOf(const ForcesAtBase& garrison) {
    // A division without a man must still show, or it could not be found again.
    return {.Men = std::max(garrison.Men, garrison.Divisions),
            .Squadrons = garrison.Squadrons,
            .HelicopterSquadrons = garrison.HelicopterSquadrons,
            .TaskForces = garrison.TaskForces};
}

PerLocation<MarkerState> MarkersOf(const MissionDraft& mission, const PerLocation<PerSide<ForcesAtBase>>& garrisons) {
    // Every location starts as outside the war, and the loop replaces the markers of the included
    // ones.
    PerLocation<MarkerState> markers(mission.lman, {.InWar = false, .Included = false});
    for (const Location* location : mission.IncludedLocations()) {
        markers[*location] = {
            .Forces = {PresenceOf(garrisons[*location][AXIS]), PresenceOf(garrisons[*location][ALLIED])}};
    }
    return markers;
}

std::vector<UnitMenuItem> UnitRowsAt(const MissionDraft& mission, const Location& base, UnitKind kind) {
    std::vector<UnitMenuItem> rows;
    // One pass over the units for each side puts all allied rows above the axis ones. Each unit is
    // shown as its own side sees it.
    for (const Side side : {ALLIED, AXIS}) {
        ForEachUnit(mission.uman, [&](Unit& unit) {
            if (unit.Kind != kind || unit.Location != &base || unit.Team != side) return;
            rows.push_back(UnitRowOf(unit, EDITOR_INTEL, side, mission.DateStatic, ArrivalText(mission, unit)));
        });
    }
    return rows;
}

}  // namespace

MissionEditor::MissionEditor(Services& services, const Theatre& theatre,
                             const std::optional<std::filesystem::path>& file)
    : dataFolder_(services.DataFolder),
      theatre_(theatre),
      mission_(theatre, services.Dice),
      map_(services, mission_),
      sounds_(services.Sound) {
    if (file) Open(*file);
    // The snapshot follows the loading, so a mission just opened can be left without a question.
    MarkUnchanged();
    ConnectPanels();
    map_.Rebuild();
    FrameMission();
    openTab(TAB_OBJECTIVES);
}

void MissionEditor::Open(const std::filesystem::path& file) {
    const CheckedSave checked = ValidateSaveFile(file, theatre_);
    // A refused file leaves the draft as it was and openedFile_ unset, so saving over that file
    // later asks first.
    if (checked.Save) {
        LoadMission(mission_, *checked.Save);
        openedFile_ = file;
    }
    // A save in a newer format is loaded all the same, with an alert.
    const bool newer = checked.Save && checked.Save->Version > SAVE_FORMAT_VERSION;
    const std::string notice = newer ? std::string(NEWER_VERSION_ALERT) : checked.Refusal;
    // The alert line does not exist yet.
    if (!notice.empty())
        QMetaObject::invokeMethod(
            this, [this, notice] { PostAlert(notice); }, Qt::QueuedConnection);
}

void MissionEditor::ConnectPanels() {
    connect(&map_, &MapView::LocationClicked, this, [this](Location* base) {
        sounds_.PlayClickSound();
        SelectBase(*base);
    });
    // A pending move takes the units that are ticked when the base is clicked, so changing the
    // ticks drops the order.
    connect(&units_, &UnitListModel::TicksChanged, this, &MissionEditor::cancelOrder);
    connect(&units_, &UnitListModel::Held, this, [this](Unit* unit) { details_.OpenUnitDetails(*unit); });
    connect(&details_, &UnitForm::Closed, this, &MissionEditor::ShowSelection);
    connect(&base_, &Form::Edited, this, &MissionEditor::UpdateLocations);
    connect(&mapSetup_, &Form::Edited, this, &MissionEditor::UpdateLocations);
    connect(&mapSetup_, &MapForm::ExtentChanged, this, &MissionEditor::FrameMission);
}

void MissionEditor::PostAlert(std::string_view message) {
    emit alertPosted(QString::fromUtf8(message));
}

QString MissionEditor::Title() const {
    if (selectedBase_ != nullptr) return QString::fromStdString(selectedBase_->Name);
    return tab_ == TAB_MAP ? "Map Setup" : "Objectives";
}

QString MissionEditor::OrderText() const {
    if (!currentOrder_) return {};
    return currentOrder_ == MISSIONEDITOR_MOVE ? "Move units..." : "Select a base...";
}

std::optional<UnitKind> MissionEditor::ListedKind() const {
    switch (tab_) {
        case TAB_GROUND: return UnitKind::Division;
        case TAB_AIR: return UnitKind::Squadron;
        case TAB_SEA: return UnitKind::TaskForce;
        default: return std::nullopt;
    }
}

void MissionEditor::openTab(int tab) {
    const bool wholeMission = IsOneOf(tab, TAB_MAP, TAB_OBJECTIVES);
    // Keeps the rule that a base tab is open only while a base is selected, on which ListedKind's
    // callers rely.
    if (!wholeMission && selectedBase_ == nullptr) return;
    if (wholeMission) selectedBase_ = nullptr;
    tab_ = tab;
    OfferNewUnits();
    ShowSelection();
}

void MissionEditor::SelectBase(Location& base) {
    // The order goes first, because ShowSelection clears it and replaces the rows whose ticks say
    // which units to move. The moved units then appear in the list of their new base.
    CarryOutOrderAt(base);
    // Compared before selectedBase_ is replaced. The offer depends on the nation, so going to
    // another base of the same nation leaves it alone.
    const bool nationChanged = selectedBase_ == nullptr || selectedBase_->Nationality != base.Nationality;
    if (selectedBase_ == nullptr) tab_ = TAB_INFO;
    selectedBase_ = &base;
    if (nationChanged) OfferNewUnits();
    ShowSelection();
}

void MissionEditor::OfferNewUnits() {
    // A listed kind means a unit tab, which needs a selected base, so the pointer is not null
    // here.
    if (const auto kind = ListedKind()) newUnit_.Offer(*kind, selectedBase_->Nationality);
}

void MissionEditor::CarryOutOrderAt(Location& base) {
    if (currentOrder_ == MISSIONEDITOR_SELECTMAPCENTRE) mapSetup_.SetCentre(base);
    if (currentOrder_ != MISSIONEDITOR_MOVE) return;
    for (Unit* unit : units_.Ticked()) placer_.Move(*unit, base);
}

void MissionEditor::ShowSelection() {
    // Any new selection or finished order ends a pending one, so that a later click cannot carry
    // it out by surprise.
    currentOrder_.reset();
    map_.SetHighlight(selectedBase_);
    if (selectedBase_ != nullptr) base_.Show(*selectedBase_);
    if (tab_ == TAB_MAP) mapSetup_.Refresh();
    if (tab_ == TAB_OBJECTIVES) scenario_.Refresh();
    RefreshUnitList();
    UpdateLocations();
}

void MissionEditor::RefreshUnitList() {
    const auto kind = ListedKind();
    units_.SetRows(kind ? UnitRowsAt(mission_, *selectedBase_, *kind) : std::vector<UnitMenuItem>{});
}

void MissionEditor::UpdateLocations() {
    // Counted afresh from the draft, so the markers, tab captions and base text agree with each
    // other.
    const auto garrisons = CountForces(mission_);
    map_.ShowMarkers(MarkersOf(mission_, garrisons));
    if (selectedBase_ != nullptr) SetupTabText(*selectedBase_, garrisons[*selectedBase_]);
    emit changed();
}

void MissionEditor::SetupTabText(const Location& base, const PerSide<ForcesAtBase>& garrisons) {
    baseTabs_.clear();
    for (const std::string& caption : TabCaptions(garrisons)) baseTabs_ << QString::fromStdString(caption);
    infoText_ = QString::fromStdString(BaseInfoText(mission_, base, garrisons)).trimmed();
}

void MissionEditor::FrameMission() {
    const std::vector<const Location*> included = mission_.IncludedLocations();
    // With no location included there is nothing to frame, and the view stays where it is.
    if (!included.empty()) map_.Frame(included);
}

void MissionEditor::addUnit() {
    if (!ListedKind()) return;
    newUnit_.AddUnit(*selectedBase_);
    ShowSelection();
}

void MissionEditor::addOrder(int order) {
    // These two need a base and wait for the next click on the map; the other orders act on the
    // ticked units at once.
    if (IsOneOf(order, MISSIONEDITOR_MOVE, MISSIONEDITOR_SELECTMAPCENTRE)) {
        currentOrder_ = static_cast<EditorOrder>(order);
        emit changed();
        return;
    }
    for (Unit* unit : units_.Ticked()) {
        if (order == MISSIONEDITOR_DELETE) placer_.Remove(*unit);
        if (order == MISSIONEDITOR_DUPLICATE) placer_.Duplicate(*unit);
    }
    ShowSelection();
}

void MissionEditor::cancelOrder() {
    currentOrder_.reset();
    emit changed();
}

void MissionEditor::saveGame() {
    // A name made of the time is fixed here, so that the question, the file and the record agree on it.
    mission_.Name = GetMissionName(mission_);
    scenario_.Refresh();
    std::error_code ignored;
    const std::filesystem::path file = TargetFile();
    // Writes at once if the file is new or is the very one that was opened. When none was opened,
    // equivalent yields false, so an existing file leads to a question, which answer settles.
    if (!exists(file, ignored) || equivalent(file, openedFile_, ignored)) return WriteAndLeave();
    fileToReplace_ = ToQString(file.filename());
    emit changed();
}

void MissionEditor::WriteAndLeave() {
    placer_.PrintShipList();
    const std::string failure = SaveMission(mission_, theatre_, TargetFile());
    // After a failure the editor stays open and the snapshot stays old, so the changes still count
    // as unsaved.
    if (!failure.empty()) return PostAlert(failure);
    MarkUnchanged();
    emit Left();
}

void MissionEditor::MarkUnchanged() {
    unchanged_ = ToJson(MissionRecord(mission_));
}

// Returns true if nothing has changed since the snapshot. Otherwise it keeps the signal in
// askedExit_ for answer to emit, and drops a pending question about replacing a file, so that only
// one is open.
bool MissionEditor::MayLeave(Exit exit) {
    if (ToJson(MissionRecord(mission_)) == unchanged_) return true;
    fileToReplace_.clear();
    askedExit_ = exit;
    emit changed();
    return false;
}

void MissionEditor::returnToMenu() {
    if (MayLeave(&MissionEditor::Left)) emit Left();
}

bool MissionEditor::eventFilter(QObject* /*window*/, QEvent* event) {
    // False lets the event through, so an unchanged mission closes as usual. Otherwise the window
    // stays open, and QuitRequested follows only if the user agrees.
    if (event->type() != QEvent::Close || MayLeave(&MissionEditor::QuitRequested)) return false;
    event->ignore();
    return true;
}

void MissionEditor::answer(bool goOn) {
    // Both pending questions are taken and cleared before changed is emitted, so listeners find
    // none open and a later answer cannot repeat this one.
    const bool replace = !std::exchange(fileToReplace_, {}).isEmpty();
    const Exit exit = std::exchange(askedExit_, nullptr);
    emit changed();
    if (goOn && replace) WriteAndLeave();
    if (goOn && exit != nullptr) {
        // Leaving gives up the changes. With a new snapshot, a Close event that follows the signal
        // passes eventFilter without a second question.
        MarkUnchanged();
        emit(this->*exit)();
    }
}

}  // namespace varnholt
