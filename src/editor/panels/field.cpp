/*
 * Keeps what a control displays together with the setter that takes the player's input. The Show
 * functions replace both and then emit `changed`; input comes back through setNumber or setText,
 * which call the setter and emit Edited. Switches and nation lists are built on the slider and the
 * plain list.
 */
#include "editor/panels/field.h"

#include "screen/units/flags.h"

namespace varnholt {

void Field::ShowList(const QStringList& options, int chosen, SetNumber set, const QStringList& pictures) {
    if (options != options_ || pictures != pictures_) {
        options_ = options;
        pictures_ = pictures;
        emit optionsChanged();
    }
    from_ = 0;
    // An empty list gives -1 here, so setNumber refuses every number.
    to_ = Count(options) - 1;
    value_ = chosen;
    setNumber_ = std::move(set);
    emit changed();
}

void Field::ShowSlider(int from, int to, int value, const std::string& caption, SetNumber set) {
    // With limits of 5 and 50, a value of 60 raises the upper one to 60.
    from_ = std::min(from, value);
    to_ = std::max(to, value);
    value_ = value;
    text_ = QString::fromStdString(caption);
    setNumber_ = std::move(set);
    emit changed();
}

void Field::ShowSwitch(bool& on) {
    // The setter holds a reference, so `on` must outlive it.
    ShowSlider(0, 1, on ? 1 : 0, {}, [&on](int value) { on = value != 0; });
}

void Field::ShowText(const std::string& text, SetText set) {
    text_ = QString::fromStdString(text);
    setText_ = std::move(set);
    emit changed();
}

void Field::ShowText(std::string& text) {
    ShowText(text, [&text](const std::string& typed) { text = typed; });
}

void Field::SetupNationDropdown(std::vector<Nation> offers, Nation present, int date,
                                const std::function<void(Nation)>& set) {
    const int chosen = PositionOrAppend(offers, present);
    QStringList names;
    QStringList flags;
    for (const Nation nation : offers) {
        names << QString::fromStdString(Nations::GetName(nation));
        flags << FlagFile(nation, date);
    }
    ShowList(
        names, chosen, [offers, set](int entry) { set(offers[entry]); }, flags);
}

// Both call a copy of the setter, which may well show the field anew.

void Field::setNumber(int number) {
    if (!setNumber_ || number < from_ || number > to_) return;
    // Without the copy, a setter that replaced setNumber_ would destroy itself while running.
    SetNumber{setNumber_}(number);
    emit Edited();
}

void Field::setText(const QString& text) {
    if (!setText_) return;
    SetText{setText_}(text.toStdString());
    emit Edited();
}

}  // namespace varnholt
