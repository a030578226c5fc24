#pragma once

#include "frontend/missions/mission_files.h"
#include "frontend/setup/side_list.h"

namespace varnholt {

// A list of the library's missions under a first entry that stands for none, and what is shown of the chosen one. It
// follows the shelf's rows one at a time as files are read.
class MissionList : public varnholt::Choice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY entriesChanged)
    Q_PROPERTY(QString name READ Text NOTIFY shownChanged)
    Q_PROPERTY(QString date READ Date NOTIFY shownChanged)
    Q_PROPERTY(QString description READ Description NOTIFY shownChanged)
    Q_PROPERTY(QString details READ Details NOTIFY shownChanged)
    Q_PROPERTY(varnholt::Situation situation READ Opening NOTIFY shownChanged)
    Q_PROPERTY(bool reading MEMBER reading_ NOTIFY readingChanged)

public:
    // The shelf must outlive the list.
    MissionList(QObject* owner, const QString& firstEntry, const MissionShelf& shelf);

    // While files are being read, more may come.
    void SetReading(bool reading);
    void ChooseFile(const std::filesystem::path& file);
    // Null on the first entry.
    const Mission* Chosen() const { return Position() > 0 ? &shelf_.At(Position() - 1) : nullptr; }

signals:
    void readingChanged();
    // The chosen mission is another, or was read anew. Not when it merely moves, since each change of what is shown
    // paints the map anew.
    void shownChanged();

private:
    // The list's entries stand one below the shelf's rows.
    static constexpr int FIRST_ROW = 1;

    void Enter(int row);
    void Reread(int row);
    void Leave(int row);
    void Relist();
    void NoteShown();

    bool IsEmpty() const { return shelf_.Rows() == 0; }
    QString Date() const { return Chosen() ? Chosen()->Date : ""; }
    QString Description() const { return Chosen() ? Chosen()->Description : ""; }
    QString Details() const { return Chosen() ? FileDetails(*Chosen()) : ""; }
    Situation Opening() const { return Chosen() ? Chosen()->Opening : Situation{}; }

    const MissionShelf& shelf_;
    // Which reading of which file is shown.
    std::optional<std::pair<std::filesystem::path, int>> shown_;
    bool reading_ = false;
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
    MissionLibrary(QObject* owner, std::filesystem::path folder, MissionShelf& shelf);

    MissionList& PlayList() { return *playList_; }
    MissionList& EditorList() { return *editorList_; }

    // Shows both lists at once with what is known of the folder, and fills them in as its files are read.
    void Refresh();
    // Validates a file's text before it is written, beside the window's thread; see `MissionShelf::Check`.
    void Check(const std::filesystem::path& file, std::string text, const QObject* context, MissionShelf::Checked done);
    // Takes in a file that has just been written. No other entry moves, since the player may be picking one.
    void Add(const Mission& mission);
    // False when no mission is chosen for playing.
    bool Store(StartSettings& start) const;
    Q_INVOKABLE void DeleteSelectedCustomMission();

signals:
    void deleteFailed();

private:
    void NoteReading();
    void SelectCustomMission();

    std::filesystem::path folder_;
    MissionShelf& shelf_;
    MissionList* const playList_ = new MissionList{this, "< Select a mission >", shelf_};
    MissionList* const editorList_ = new MissionList{this, "Create New Campaign", shelf_};
    SideList* const sides_ = new SideList{this};
    Choice* const difficulty_ = NewDifficultyList(this);
};

}  // namespace varnholt
