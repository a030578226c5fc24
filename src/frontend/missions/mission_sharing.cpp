#include "frontend/missions/mission_sharing.h"

#include "base/log.h"
#include "platform/desktop.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/validator.h"

namespace varnholt {
namespace {

constexpr int CODE_LENGTH = 5;
// Laying out an answer of megabytes would freeze the menu.
constexpr int MAX_SHOWN_LENGTH = 600;
constexpr char UNREADABLE[] = "Error: Unable to read file";
constexpr char UNWRITABLE[] = "Error: Unable to write file";
// The settings hold one address; anything much larger is no settings file of ours.
constexpr std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

// The setting `address`, outside any section or in [General]. Only a small regular file is read: a pipe or a device
// in its place would hold the menu up for good.
QString ServiceAddress(const std::filesystem::path& dataFolder) {
    const auto text = ReadFile(dataFolder / "sharing.ini", MAX_SETTINGS_BYTES);
    if (!text) return {};
    QString address;
    bool general = true;
    QString settings = QString::fromUtf8(*text);
    if (settings.startsWith(QChar::ByteOrderMark)) settings.remove(0, 1);
    for (const QString& line : settings.split('\n')) {
        const QString entry = line.trimmed();
        if (entry.startsWith('[')) general = entry.compare("[General]", Qt::CaseInsensitive) == 0;
        const qsizetype equals = entry.indexOf('=');
        if (general && equals > 0 && entry.left(equals).trimmed() == "address")
            address = entry.mid(equals + 1).trimmed();
    }
    if (address.size() >= 2 && address.startsWith('"') && address.endsWith('"')) address = address.mid(1).chopped(1);
    while (address.endsWith('/')) address.chop(1);
    return address;
}

// The service's address as the settings give it, or why it cannot be used.
struct Service {
    QString Address;
    QString Problem;
};

Service ServiceIn(const std::filesystem::path& dataFolder) {
    const QString address = ServiceAddress(dataFolder);
    if (address.isEmpty()) return {.Problem = "No sharing service is set up."};
    const QUrl url{address, QUrl::StrictMode};
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty())
        return {.Problem = "The address in sharing.ini is not an HTTPS address."};
    // The operation's path would fall into a query or a fragment, and a name and password would go with every request.
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {.Problem = "The address in sharing.ini may hold no user name, no '?' and no '#'."};
    return {.Address = address};
}

// The code becomes part of a file's name.
bool IsValidCode(const QString& code) {
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    return code.size() == CODE_LENGTH && std::ranges::none_of(code, forbidden);
}

// Of what JSON must escape, a valid code can hold only the quote.
std::string FetchBody(QString code) {
    return R"({ "fileName":")" + code.replace('"', R"(\")").toStdString() + R"("})";
}

}  // namespace

MissionSharing::MissionSharing(QObject* owner, Services& services, const Theatre& theatre, MissionLibrary& library)
    : QObject{owner}, services_{services}, theatre_{theatre}, library_{library} {
    // The service answers with a mission or a share code, and no mission may be larger.
    services_.Https.SetSizeLimit(MAX_SAVE_BYTES);
}

void MissionSharing::UploadMission() {
    const Mission* mission = library_.EditorList().Chosen();
    if (!mission) return;
    LOG_INFO("Reading mission {}", mission->File.string());
    const auto text = ReadFile(mission->File, MAX_SAVE_BYTES);
    if (!text) return Say(uploadText_, UNREADABLE);

    LOG_INFO("Uploading mission {}", mission->File.string());
    LOG_INFO("Uploading... {}", *text);
    Say(uploadText_, "Uploading...");
    Send(upload_, "/submitMissionFile", *text, [this](const HttpsAnswer& answer) { FinishUpload(answer); });
}

// A service that cannot be used is told at once, before the player looks for a code.
void MissionSharing::ShowDownloadPopup() {
    popupShown_ = canDownload_ = true;
    canPlay_ = false;
    if (const QString problem = ServiceIn(services_.DataFolder).Problem; !problem.isEmpty()) downloadResult_ = problem;
    emit changed();
}

// Closing the box gives the download up: the player no longer waits for it.
void MissionSharing::HideDownloadPopup() {
    popupShown_ = false;
    if (std::exchange(downloading_, false)) {
        download_.reset();
        downloadResult_.clear();
    }
    emit changed();
}

void MissionSharing::DownloadMission(const QString& code) {
    if (!IsValidCode(code)) return Say(downloadResult_, "Invalid code");

    LOG_INFO("Downloading {}", code.toStdString());
    Say(downloadResult_, "Downloading...");
    downloading_ = true;
    Send(download_, "/getMissionFile", FetchBody(code),
         [this, code](const HttpsAnswer& answer) { FinishDownload(code, answer); });
}

void MissionSharing::Send(Request& request, const QString& path, const std::string& body,
                          std::function<void(HttpsAnswer)> handler) {
    request = std::make_unique<QObject>();
    const Service service = ServiceIn(services_.DataFolder);
    if (!service.Problem.isEmpty()) return handler({.Body = {}, .Error = service.Problem});
    services_.Https.Post(QUrl{service.Address + path}, QByteArray::fromStdString(body), request.get(),
                         std::move(handler));
}

void MissionSharing::FinishUpload(const HttpsAnswer& answer) {
    if (!answer.Succeeded()) return Say(uploadText_, answer.Error);
    const QString text = QString::fromUtf8(answer.Body).trimmed();
    if (text.size() < CODE_LENGTH) return Say(uploadText_, "Error: The service sent no share code");

    // Of the answer, only the code is shown: a server's words would read as the game's own.
    const QString code = text.right(CODE_LENGTH);
    CopyToClipboard(code);
    Say(uploadText_, "Your share code is " + code + "\n(copied to clipboard)");
}

void MissionSharing::FinishDownload(const QString& code, const HttpsAnswer& answer) {
    if (!answer.Succeeded()) {
        downloading_ = false;
        return Say(downloadResult_, answer.Error);
    }
    const auto file = services_.DataFolder / ("download_" + code.toStdString() + ".vhm");
    std::string text = answer.Body.toStdString();
    // The download goes on while its answer is checked, so that closing the box or trying again gives it up.
    library_.Check(file, text, download_.get(),
                   [this, file, text](const CheckedSave& checked, const std::optional<Mission>& mission) {
                       downloading_ = false;
                       StoreDownload(file, text, checked, mission);
                   });
}

void MissionSharing::StoreDownload(const std::filesystem::path& file, const std::string& text,
                                   const CheckedSave& checked, const std::optional<Mission>& mission) {
    const auto& record = checked.Save;
    canDownload_ = canPlay_ = false;
    if (!record) return Say(downloadResult_, "Error: " + QString::fromStdString(checked.Refusal));
    if (!record->CustomMission)
        return Say(downloadResult_, QString{"Error: "} + BadFile{"it is a saved game, not a mission"}.what());
    if (!ReplaceFile(file, text)) return Say(downloadResult_, UNWRITABLE);
    canPlay_ = true;

    lastDownloadedMission_ = file;
    library_.Add(*mission);
    Say(downloadResult_, "Successfully downloaded " + QString::fromStdString(record->CustomMissionName));
}

// The end is kept, since that is where a code stands.
void MissionSharing::Say(QString& label, const QString& text) {
    label = text.right(MAX_SHOWN_LENGTH);
    emit changed();
}

}  // namespace varnholt
