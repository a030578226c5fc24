#pragma once

// The forms in which the orders of battle are written down. Whatever an entry leaves open is drawn when it is built.
// Texts are plain pointers, because GCC 12 rejects string views in the nested lists of a constant.

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "base/calendar.h"
#include "world/equipment/type_ids.h"
#include "world/nations.h"

namespace varnholt::oob {

using enum DivisionTypeId;
using enum AircraftTypeId;

// The month that a random squadron or task force is drawn for; none means the game's own month.
using DrawMonth = std::optional<int>;
constexpr DrawMonth CURRENT_MONTH = std::nullopt;

// So many units of one nation at one place.
struct Placement {
    int Count = 0;
    const char* Location = nullptr;
    Nation Nationality = GENERIC;
};

struct DivisionEntry : Placement {
    std::optional<DivisionTypeId> Type;
    const char* Name = nullptr;  // Without a name, the strength is drawn too.
    int Men = 0;
    int Armour = 0;
    int Guns = 0;
    std::optional<float> Experience;
    bool AIStatic = false;
};

constexpr DivisionEntry RandomDivisions(int count, const char* location, Nation nation) {
    return {{count, location, nation}};
}

constexpr DivisionEntry TypedDivisions(int count, const char* location, Nation nation, DivisionTypeId type) {
    return {{count, location, nation}, type};
}

constexpr DivisionEntry NamedDivision(const char* name, const char* location, Nation nation, DivisionTypeId type,
                                      int men, int armour, int guns, std::optional<float> experience = {}) {
    return {{1, location, nation}, type, name, men, armour, guns, experience};
}

// A named division that the computer player never moves.
constexpr DivisionEntry StaticDivision(const char* name, const char* location, Nation nation, DivisionTypeId type,
                                       int men, int armour, int guns, std::optional<float> experience = {}) {
    return {{1, location, nation}, type, name, men, armour, guns, experience, true};
}

struct SquadronEntry : Placement {
    DrawMonth Month;
    std::optional<AircraftTypeId> Type;
    const char* Name = nullptr;
    int Strength = 0;
    std::optional<float> Experience;
};

constexpr SquadronEntry RandomSquadrons(int count, const char* location, Nation nation, DrawMonth month) {
    return {{count, location, nation}, month};
}

constexpr SquadronEntry NamedSquadron(const char* name, const char* location, Nation nation, AircraftTypeId type,
                                      int strength, std::optional<float> experience = {}) {
    return {{1, location, nation}, CURRENT_MONTH, type, name, strength, experience};
}

struct ShipEntry {
    int Count = 0;
    const char* Class = nullptr;
    const char* Name = nullptr;
};

constexpr ShipEntry NamedShip(const char* warshipClass, const char* name) {
    return {1, warshipClass, name};
}

// Ships that draw their names from their class's list.
constexpr ShipEntry Escorts(int count, const char* warshipClass) {
    return {count, warshipClass};
}

struct TaskForceEntry : Placement {
    enum class Form { Empty, Random, Named };

    Form Kind = Form::Empty;
    DrawMonth Month;
    const char* Name = nullptr;
    std::array<ShipEntry, 3> Ships;
};

constexpr TaskForceEntry EmptyTaskForces(int count, const char* location, Nation nation) {
    return {{count, location, nation}};
}

constexpr TaskForceEntry RandomTaskForces(int count, const char* location, Nation nation, DrawMonth month) {
    return {{count, location, nation}, TaskForceEntry::Form::Random, month};
}

constexpr TaskForceEntry NamedTaskForce(const char* name, const char* location, Nation nation, ShipEntry flagship,
                                        ShipEntry second, ShipEntry third = {}) {
    return {{1, location, nation}, TaskForceEntry::Form::Named, CURRENT_MONTH, name, {flagship, second, third}};
}

// A line of a list of units: an entry, or the name of another list that stands for all its lines. The order matters,
// because units take their registry slots in it.
template <typename Entry>
class Line {
public:
    constexpr Line(const Entry& entry) : entry_(entry) {}
    template <std::size_t LENGTH>
    constexpr Line(const Line (&list)[LENGTH]) : list_(list), length_(LENGTH) {}

    template <typename Visit>
    void ForEachEntry(const Visit& visit) const {
        if (!list_) return visit(entry_);
        for (const Line& line : std::span(list_, length_)) line.ForEachEntry(visit);
    }

private:
    Entry entry_;
    const Line* list_ = nullptr;
    std::size_t length_ = 0;
};

using DivisionLine = Line<DivisionEntry>;
using SquadronLine = Line<SquadronEntry>;
using TaskForceLine = Line<TaskForceEntry>;

// The reinforcements of one month.
struct Arrival {
    int Month;
    bool InvasionForce = true;  // Whether its divisions still arrive when the enemy holds their place.
    std::initializer_list<DivisionLine> Divisions = {};
    std::initializer_list<SquadronLine> Squadrons = {};
    std::initializer_list<TaskForceLine> TaskForces = {};
};

struct OrderOfBattle {
    std::span<const DivisionLine> Divisions;
    std::span<const SquadronLine> Squadrons;
    std::span<const TaskForceLine> TaskForces;
    std::initializer_list<std::span<const Arrival>> Schedule = {};
    bool HasSchedule = true;
};

}  // namespace varnholt::oob
