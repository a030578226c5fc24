#pragma once

#include "frontend/manual/chapter.h"

namespace varnholt {

// The manual, open at one of its chapters.
class Manual : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns it")
    Q_PROPERTY(QStringList titles MEMBER titles_ NOTIFY opened)
    Q_PROPERTY(int position MEMBER position_ NOTIFY turned)
    Q_PROPERTY(varnholt::Chapter chapter READ CurrentChapter NOTIFY turned)

public:
    using QObject::QObject;

    void OpenAtStart();
    Q_INVOKABLE void TurnTo(int position);

    // Among the links of the open chapter; -1 if it has no such link.
    int GetLinkIndex(const QString& address) const;
    Q_INVOKABLE void FollowLink(const QString& address) const;

signals:
    void opened();
    void turned();

private:
    Chapter CurrentChapter() const { return chapters_.value(position_); }

    QList<Chapter> chapters_;
    QStringList titles_;
    int position_ = 0;
};

}  // namespace varnholt
