#include "frontend/missions/mission_sharing.h"

#include <QSettings>

#include "base/log.h"
#include "platform/desktop.h"
#include "save/validator.h"

namespace varnholt {
namespace {

constexpr int CODE_LENGTH = 5;
// Laying out an answer of megabytes would freeze the menu.
constexpr int MAX_SHOWN_LENGTH = 600;
constexpr char UNREADABLE[] = "Error: Unable to read file";

QString ServiceAddress(const std::filesystem::path& dataFolder) {
    const QSettings settings{ToQString(dataFolder / "sharing.ini"), QSettings::IniFormat};
    QString address = settings.value("address").toString().trimmed();
    while (address.endsWith('/')) address.chop(1);
    return address;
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
    : QObject{owner}, services_{services}, theatre_{theatre}, library_{library} {}

void MissionSharing::UploadMission() {
    const Mission* mission = library_.EditorList().Chosen();
    if (!mission) return;
    LOG_INFO("Reading mission {}", mission->File.string());
    const auto text = ReadFile(mission->File);
    if (!text) return Say(uploadText_, UNREADABLE);

    LOG_INFO("Uploading mission {}", mission->File.string());
    LOG_INFO("Uploading... {}", *text);
    Say(uploadText_, "Uploading...");
    Send(upload_, "/submitMissionFile", *text, [this](const HttpsAnswer& answer) { FinishUpload(answer); });
}

void MissionSharing::ShowDownloadPopup() {
    popupShown_ = canDownload_ = true;
    canPlay_ = false;
    emit changed();
}

void MissionSharing::HideDownloadPopup() {
    popupShown_ = false;
    emit changed();
}

void MissionSharing::DownloadMission(const QString& code) {
    if (!IsValidCode(code)) return Say(downloadResult_, "Invalid code");

    LOG_INFO("Downloading {}", code.toStdString());
    Say(downloadResult_, "Downloading...");
    Send(download_, "/getMissionFile", FetchBody(code),
         [this, code](const HttpsAnswer& answer) { FinishDownload(code, answer); });
}

void MissionSharing::Send(Request& request, const QString& path, const std::string& body,
                          std::function<void(HttpsAnswer)> handler) {
    request = std::make_unique<QObject>();
    const QString address = ServiceAddress(services_.DataFolder);
    if (address.isEmpty()) return handler({.Body = {}, .Error = "No sharing service is set up."});
    services_.Https.Post(QUrl{address + path}, QByteArray::fromStdString(body), request.get(), std::move(handler));
}

void MissionSharing::FinishUpload(const HttpsAnswer& answer) {
    if (!answer.Succeeded()) return Say(uploadText_, answer.Error);
    const QString text = QString::fromUtf8(answer.Body).trimmed();
    if (text.size() < CODE_LENGTH) return Say(uploadText_, "Error: The service sent no share code");

    CopyToClipboard(text.right(CODE_LENGTH));
    Say(uploadText_, text + "\n(copied to clipboard)");
}

void MissionSharing::FinishDownload(const QString& code, const HttpsAnswer& answer) {
    if (!answer.Succeeded()) return Say(downloadResult_, answer.Error);
    const std::string text = answer.Body.toStdString();
    const auto record = ValidateSave(text, theatre_).Save;
    const auto file = services_.DataFolder / ("download_" + code.toStdString() + ".vhm");

    canDownload_ = false;
    canPlay_ = record && record->CustomMission && ReplaceFile(file, text);
    if (!canPlay_) return Say(downloadResult_, UNREADABLE);

    lastDownloadedMission_ = file;
    library_.Add(file, *record);
    Say(downloadResult_, "Successfully downloaded " + QString::fromStdString(record->CustomMissionName));
}

// The end is kept, since that is where a code stands.
void MissionSharing::Say(QString& label, const QString& text) {
    label = text.right(MAX_SHOWN_LENGTH);
    emit changed();
}

}  // namespace varnholt
