#pragma once

#include <memory>

#include "frontend/missions/mission_library.h"
#include "platform/services.h"

namespace varnholt {

// Sends missions to the sharing service and fetches them by their codes. The service's base address is the setting
// `address` of sharing.ini in the data folder.
class MissionSharing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString uploadText MEMBER uploadText_ NOTIFY changed)
    Q_PROPERTY(QString downloadResult MEMBER downloadResult_ NOTIFY changed)
    Q_PROPERTY(bool popupShown MEMBER popupShown_ NOTIFY changed)
    Q_PROPERTY(bool canDownload MEMBER canDownload_ NOTIFY changed)
    Q_PROPERTY(bool canPlay MEMBER canPlay_ NOTIFY changed)

public:
    MissionSharing(QObject* owner, Services& services, const Theatre& theatre, MissionLibrary& library);

    // Sends the mission that is chosen in the editor's list.
    Q_INVOKABLE void UploadMission();
    Q_INVOKABLE void ShowDownloadPopup();
    Q_INVOKABLE void HideDownloadPopup();
    Q_INVOKABLE void DownloadMission(const QString& code);

    const std::filesystem::path& LastDownloadedMission() const { return lastDownloadedMission_; }

signals:
    void changed();

private:
    // A request lasts as long as its token, so a new attempt drops the one before it.
    using Request = std::unique_ptr<QObject>;

    void Send(Request& request, const QString& path, const std::string& body, std::function<void(HttpsAnswer)> handler);
    void FinishUpload(const HttpsAnswer& answer);
    void FinishDownload(const QString& code, const HttpsAnswer& answer);
    void Say(QString& label, const QString& text);

    Services& services_;
    const Theatre& theatre_;
    MissionLibrary& library_;
    Request upload_;
    Request download_;
    std::filesystem::path lastDownloadedMission_;
    QString uploadText_;
    QString downloadResult_;
    bool popupShown_ = false;
    bool canDownload_ = true;
    bool canPlay_ = false;
    bool downloading_ = false;
};

}  // namespace varnholt
