/*
 * Offers the mission's settings to QML as fields, single ones for the whole mission and pairs for
 * what each side has of its own. The fields are made with the form and their pointers stay the
 * same, which is why the properties are CONSTANT: new contents arrive through the fields, not
 * through a signal of this class. Refresh fills them from the mission.
 */
#pragma once

#include "editor/panels/form.h"

namespace varnholt {

// The objectives tab: the mission's name, dates, victory conditions and rules.
class ScenarioForm : public Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor owns its forms.")
    Q_PROPERTY(varnholt::Field* name MEMBER name_ CONSTANT)
    Q_PROPERTY(varnholt::Field* startMonth MEMBER startMonth_ CONSTANT)
    Q_PROPERTY(varnholt::Field* startYear MEMBER startYear_ CONSTANT)
    Q_PROPERTY(varnholt::Field* deadlineMonth MEMBER deadlineMonth_ CONSTANT)
    Q_PROPERTY(varnholt::Field* deadlineYear MEMBER deadlineYear_ CONSTANT)
    Q_PROPERTY(varnholt::Field* defendingTeam MEMBER defendingTeam_ CONSTANT)
    Q_PROPERTY(varnholt::Field* turnLength MEMBER turnLength_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* objectives MEMBER objectives_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* optionalsRequired MEMBER optionalsRequired_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* casualtyTarget MEMBER casualtyTarget_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* industryTarget MEMBER industryTarget_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* aggression MEMBER aggression_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* industry MEMBER industry_ CONSTANT)
    Q_PROPERTY(varnholt::FieldPair* navalMoves MEMBER navalMoves_ CONSTANT)
    Q_PROPERTY(varnholt::Field* randomReinforcements MEMBER randomReinforcements_ CONSTANT)
    Q_PROPERTY(varnholt::Field* nuclearWeapons MEMBER nuclearWeapons_ CONSTANT)
    Q_PROPERTY(varnholt::Field* historicalEvents MEMBER historicalEvents_ CONSTANT)

public:
    using Form::Form;

    void Refresh() override;

    // Persistence is rewarded: the tenth click on the start year offers more years.
    Q_INVOKABLE void clickYear();

private:
    // Here present is a whole date as a month index, and set receives a whole new one whichever of
    // the two lists was used.
    void ShowMonth(Field& month, Field& year, int present, const Field::SetNumber& set);
    void ShowVictoryConditions(Side side);
    void ShowWarEffort(Side side);

    // Compared for equality with the number of clicks needed, so it must go up one at a time.
    int yearClicks_ = 0;
    // These initialisers run after the Form base is built, so NewField and NewPair can be used
    // although the constructor is inherited.
    Field* name_ = NewField();
    Field* startMonth_ = NewField();
    // The entry chosen is an offset from the mission's first year, not a year.
    Field* startYear_ = NewField();
    Field* deadlineMonth_ = NewField();
    Field* deadlineYear_ = NewField();
    Field* defendingTeam_ = NewField();
    Field* turnLength_ = NewField();
    FieldPair* objectives_ = NewPair();
    FieldPair* optionalsRequired_ = NewPair();
    // Empty when the side has no such target.
    FieldPair* casualtyTarget_ = NewPair();
    FieldPair* industryTarget_ = NewPair();
    // Offers a fixed row of named steps, so other values cannot be picked.
    FieldPair* aggression_ = NewPair();
    FieldPair* industry_ = NewPair();
    FieldPair* navalMoves_ = NewPair();
    Field* randomReinforcements_ = NewField();
    Field* nuclearWeapons_ = NewField();
    Field* historicalEvents_ = NewField();
};

}  // namespace varnholt
