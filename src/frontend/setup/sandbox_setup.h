/*
 * Declares the sandbox menu's model: one object for the whole set-up, holding two equal sets of
 * force lists, one for each side. QML reaches the lists through constant properties, so the
 * pointers stay fixed while the lists' contents and positions may change. Store reads them all at
 * the moment it is called.
 */
#pragma once

#include "frontend/setup/side_list.h"
#include "frontend/widgets/situation_map.h"

namespace varnholt {

// The lists for what one side starts a sandbox game with.
class SandboxForces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(varnholt::Choice* industry MEMBER industry_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* army MEMBER army_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* air MEMBER air_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* sea MEMBER sea_ CONSTANT)

public:
    explicit SandboxForces(QObject* owner);

    // Writes all four arguments: industry as an amount, the other three as list positions from 0
    // for "None" to 3 for "Large".
    void Store(int& industry, int& army, int& air, int& sea) const;

private:
    Choice* const industry_;
    Choice* const army_;
    Choice* const air_;
    Choice* const sea_;
};

// The set-up of an open game, whose date, forces and rules are the player's to choose.
class SandboxSetup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(varnholt::Choice* maps MEMBER maps_ CONSTANT)
    Q_PROPERTY(varnholt::SideList* sides MEMBER sides_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* month MEMBER month_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* year MEMBER year_ CONSTANT)
    Q_PROPERTY(varnholt::SandboxForces* axis MEMBER axis_ CONSTANT)
    Q_PROPERTY(varnholt::SandboxForces* allied MEMBER allied_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* difficulty MEMBER difficulty_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* ownership MEMBER ownership_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* diplomacy MEMBER diplomacy_ CONSTANT)
    Q_PROPERTY(varnholt::Choice* nuclear MEMBER nuclear_ CONSTANT)
    Q_PROPERTY(varnholt::Situation situation READ CurrentSituation NOTIFY mapChanged)

public:
    SandboxSetup(QObject* owner, const Theatre& theatre);

    void Store(StartSettings& start) const;
    Q_INVOKABLE void ClickSandboxYear();

signals:
    void mapChanged();

private:
    void SetupSandboxYearDropdown(int maxYear);
    std::string_view MapKey() const;
    Situation CurrentSituation() const;

    // Held by reference, so the theatre must outlive this object; it is read for each preview.
    const Theatre& theatre_;
    Choice* const maps_;
    SideList* const sides_ = new SideList{this};
    Choice* const month_;
    // Has no entries until the constructor's body fills in the years.
    Choice* const year_ = new Choice{this};
    SandboxForces* const axis_ = new SandboxForces{this};
    SandboxForces* const allied_ = new SandboxForces{this};
    Choice* const difficulty_ = NewDifficultyList(this);
    // The position itself is stored as BaseOwnership, so entries cannot be reordered without
    // changing what a choice means.
    Choice* const ownership_ = new Choice{this, {"Historical", "Random sides", "Random sides and nations"}};
    // Entries run parallel to DIPLOMACY_LEVELS, which is indexed by this list's position; a fourth
    // entry here needs a fourth level there.
    Choice* const diplomacy_ = new Choice{this, {"All nations neutral", "All nations at war", "Nuclear war"}, 1};
    Choice* const nuclear_ = new Choice{this, {"Allowed", "Not allowed"}};
    // Counts over the object's whole life and is not reset.
    int sandboxYearClicks_ = 0;
};

}  // namespace varnholt
