#pragma once

#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/ranked_index.hpp>
#include <boost/multi_index_container.hpp>

#include "base/log.h"
#include "frontend/widgets/situation_map.h"
#include "save/validator.h"

namespace varnholt {

// What the menu needs of a mission file that has passed the validator.
struct Mission {
    std::filesystem::path File;
    QString Name;
    QString Description;
    QString Date;
    QString Modified;
    std::string Campaign;
    std::vector<Nation> Nations;  // Those with a unit or a location in it, by id.
    Situation Opening;
    int Reading = 0;  // Which reading of a file this came from, so that a list can tell what has been read anew.
};

Mission MissionOf(const std::filesystem::path& file, const SaveFile& record, const Theatre& theatre);

// What was found in the folder's mission files. They are read beside the window's thread, so that a list opens at once
// with what is known and fills in as files are read. What a reader finds is posted back, and only the window's thread
// changes what the shelf knows.
//
// The valid files of the last listing, as far as they have been read, are the rows that the lists show, in the
// listing's order. Each file that is read moves at most one row, and says which, so that a list of a thousand missions
// is not built anew for each of them.
class MissionShelf : public QObject {
    Q_OBJECT

public:
    using Checked = std::function<void(const CheckedSave&, const std::optional<Mission>&)>;

    // The theatre must outlive the shelf.
    explicit MissionShelf(const Theatre& theatre);
    // Drops the files not yet begun, and waits for those in hand.
    ~MissionShelf() override;

    // Lists the folder: every file with "vhm" in its name, in the order of their names. A file is read only when it is
    // new or has changed since it was read, so that a folder of large or hostile files is not parsed anew at each
    // opening of a list. A changed file shows what it held until it has been read again.
    void List(const std::filesystem::path& folder);
    int Rows() const { return static_cast<int>(rows_.size()); }
    const Mission& At(int row) const;
    std::optional<int> RowOf(const std::filesystem::path& file) const;
    bool IsReading() const { return !reading_.empty(); }
    // The files that have been read for the lists since the shelf was made.
    int FilesRead() const { return filesRead_; }

    // Takes in a file that has just been written from a record that passed the validator. A file that was not listed
    // goes to the end of the listing, so that no other entry moves while the player may be picking one.
    void Take(const Mission& mission);
    // Validates the text of a file that is to be written at `file`, beside the window's thread. The answer comes on the
    // window's thread, unless `context` is gone by then.
    void Check(const std::filesystem::path& file, std::string text, const QObject* context, Checked done);

signals:
    // A mission came into the rows at `row`, the one there was read anew, or it left them.
    void entered(int row);
    void reread(int row);
    void left(int row);
    // The folder was listed anew, and its rows are not those that were shown.
    void relisted();
    // A file has been read, whether or not it moved a row.
    void read();

private:
    // Which file, and which version of it: writing a file anew changes its time or its number.
    struct Stamp {
        std::uintmax_t Device = 0;
        std::uintmax_t Number = 0;
        std::intmax_t Size = 0;
        std::int64_t Modified = 0;  // In nanoseconds, as are the others.
        std::int64_t Changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Shelved {
        Stamp Read;
        std::optional<Mission> Found;  // Nothing when the file was refused.
    };
    // What a reader found in one file, with what it would have logged.
    struct Reading {
        Shelved Result;
        std::vector<LogLine> Log;
    };
    struct Waiting {
        QPointer<const QObject> Context;
        Checked Done;
    };

    // The rows, as the places of their files in the listing; ranked, so that a file's row is found without counting
    // the rows before it.
    using Ranked = boost::multi_index_container<
        int, boost::multi_index::indexed_by<boost::multi_index::ranked_unique<boost::multi_index::identity<int>>>>;

    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    static Reading ReadMission(const std::filesystem::path& file, const Theatre& theatre);
    void Send(const std::filesystem::path& file, const Stamp& stamp);
    void Shelve(const std::filesystem::path& file, const Stamp& asked, Reading reading);
    // Keeps what was found in a file, and moves its row if it has one.
    void Put(const std::filesystem::path& file, Shelved shelved);
    std::vector<std::filesystem::path> Shown() const;

    const Theatre& theatre_;
    std::map<std::filesystem::path, Shelved> files_;
    std::vector<std::filesystem::path> listing_;
    std::map<std::filesystem::path, int> places_;  // In the listing.
    Ranked rows_;
    std::map<std::filesystem::path, Stamp> reading_;  // Sent to be read, and the version they had then.
    std::map<int, Waiting> checks_;
    int nextCheck_ = 0;
    int readings_ = 0;
    int filesRead_ = 0;
    QThreadPool readers_;
};

// The file's name and times, in three lines.
QString FileDetails(const Mission& mission);

}  // namespace varnholt
