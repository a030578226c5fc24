#pragma once

#include <span>
#include <string_view>

namespace varnholt {

// The end of service of a type that is never withdrawn.
constexpr int NEVER_WITHDRAWN = 9999999;

// Where new units of a type may be raised.
enum class Deployment { DEPLOYMENT_ANY, DEPLOYMENT_HOME, DEPLOYMENT_ABROAD };
using enum Deployment;

// Names repeat in some tables; the first row wins.
template <typename Record>
const Record* FindByName(std::span<const Record> table, std::string_view name) {
    for (const Record& record : table) {
        if (record.Name == name) return &record;
    }
    return nullptr;
}

}  // namespace varnholt
