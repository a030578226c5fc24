#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <functional>

#include "base/numbers.h"
#include "world/nations.h"

namespace varnholt {

// What one control of a form shows, and what becomes of the player's input. Showing a value never writes it back.
class Field : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form owns its fields.")
    Q_PROPERTY(QStringList options MEMBER options_ NOTIFY optionsChanged)
    Q_PROPERTY(QStringList pictures MEMBER pictures_ NOTIFY optionsChanged)
    Q_PROPERTY(int value MEMBER value_ NOTIFY changed)
    Q_PROPERTY(int from MEMBER from_ NOTIFY changed)
    Q_PROPERTY(int to MEMBER to_ NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)

public:
    using SetNumber = std::function<void(int)>;
    using SetText = std::function<void(const std::string&)>;

    using QObject::QObject;

    // `set` is given the position of the entry chosen.
    void ShowList(const QStringList& options, int chosen, SetNumber set, const QStringList& pictures = {});
    // The range widens to hold the value.
    void ShowSlider(int from, int to, int value, const std::string& caption, SetNumber set);
    void ShowSwitch(bool& on);
    void ShowText(const std::string& text, SetText set);
    void ShowText(std::string& text);

    // A list of things, each under the text that `label` gives it. The present one is added if it is not on offer.
    template <typename T, typename Label, typename Set>
    void ShowChoice(std::vector<T> offers, const T& present, Label label, Set set) {
        const int chosen = PositionOrAppend(offers, present);
        QStringList options;
        for (const T& offer : offers) options << QString::fromStdString(std::string(label(offer)));
        ShowList(options, chosen, [offers, set](int entry) { set(offers[entry]); });
    }
    // Likewise, with the flags that they fly in that month.
    void SetupNationDropdown(std::vector<Nation> offers, Nation present, int date,
                             const std::function<void(Nation)>& set);

    Q_INVOKABLE void setNumber(int number);
    Q_INVOKABLE void setText(const QString& text);

signals:
    void optionsChanged();
    void changed();
    // The player's input has been written.
    void Edited();

private:
    template <typename T>
    static int PositionOrAppend(std::vector<T>& offers, const T& present) {
        if (!Contains(offers, present)) offers.push_back(present);
        return static_cast<int>(std::ranges::find(offers, present) - offers.begin());
    }

    QStringList options_;
    QStringList pictures_;
    int value_ = 0;
    int from_ = 0;
    int to_ = 0;
    QString text_;
    SetNumber setNumber_;
    SetText setText_;
};

// The same setting for each of the two sides.
class FieldPair : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form owns its fields.")
    Q_PROPERTY(varnholt::Field* communist MEMBER communist_ CONSTANT)
    Q_PROPERTY(varnholt::Field* allied MEMBER allied_ CONSTANT)

public:
    FieldPair(Field* communist, Field* allied, QObject* parent)
        : QObject(parent), communist_(communist), allied_(allied) {}

    Field& Of(Side side) const { return side == AXIS ? *communist_ : *allied_; }

private:
    Field* communist_;
    Field* allied_;
};

}  // namespace varnholt
