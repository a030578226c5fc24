#pragma once

#include "frontend/missions/mission_files.h"
#include "frontend/setup/side_list.h"

namespace varnholt {

// A list of the library's missions under a first entry that stands for none, and what is shown of the chosen one.
class MissionList : public varnholt::Choice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY entriesChanged)
    Q_PROPERTY(QString name READ Text NOTIFY changed)
    Q_PROPERTY(QString date READ Date NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString details READ Details NOTIFY changed)
    Q_PROPERTY(varnholt::Situation situation READ Opening NOTIFY changed)

public:
    MissionList(QObject* owner, const QString& firstEntry) : Choice{owner, {firstEntry}} {}

    // The chosen file stays chosen if it is still among them.
    void Show(std::vector<Mission> missions);
    void ChooseFile(const std::filesystem::path& file);
    // Null on the first entry.
    const Mission* Chosen() const { return Position() > 0 ? &missions_[Position() - 1] : nullptr; }

private:
    bool IsEmpty() const { return missions_.empty(); }
    QString Date() const { return Chosen() ? Chosen()->Date : ""; }
    QString Description() const { return Chosen() ? Chosen()->Description : ""; }
    QString Details() const { return Chosen() ? FileDetails(*Chosen()) : ""; }
    Situation Opening() const { return Chosen() ? Chosen()->Opening : Situation{}; }

    std::vector<Mission> missions_;
};

// The player's mission files, listed once for playing and once for editing.
class MissionLibrary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(varnholt::MissionList* playList MEMBER playList_ CONSTANT)
    Q_PROPERTY(varnholt::MissionList* editorList MEMBER editorList_ CONSTANT)
    Q_PROPERTY(varnholt::SideList* sides MEMBER sides_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* difficulty MEMBER difficulty_ CONSTANT)

public:
    // The shelf outlives the menu, so that a file is not read again at every return to it.
    MissionLibrary(QObject* owner, std::filesystem::path folder, const Theatre& theatre, MissionShelf& shelf);

    MissionList& PlayList() { return *playList_; }
    MissionList& EditorList() { return *editorList_; }

    // Reads the folder into both lists.
    void Refresh();
    // Takes in a file that has just been written. No other entry moves, since the player may be picking one.
    void Add(const std::filesystem::path& file, const SaveFile& record);
    // False when no mission is chosen for playing.
    bool Store(StartSettings& start) const;
    Q_INVOKABLE void DeleteSelectedCustomMission();

signals:
    void deleteFailed();

private:
    void ShowMissions();
    void SelectCustomMission();

    std::filesystem::path folder_;
    const Theatre& theatre_;
    MissionShelf& shelf_;
    std::vector<Mission> missions_;
    MissionList* const playList_ = new MissionList{this, "< Select a mission >"};
    MissionList* const editorList_ = new MissionList{this, "Create New Campaign"};
    SideList* const sides_ = new SideList{this};
    Choice* const difficulty_ = NewDifficultyList(this);
};

}  // namespace varnholt
