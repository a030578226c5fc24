#pragma once

#include <initializer_list>
#include <string>

#include "base/numbers.h"
#include "world/localisation.h"

namespace varnholt {

struct NewsEvent {
    NewsEvent(int date, std::string message) : Date(date), Message(std::move(message)) {}
    // One text for each language; where the selected one is missing, the first serves.
    NewsEvent(int date, std::initializer_list<std::string> messages)
        : NewsEvent(date,
                    std::data(messages)[ToInt(SELECTED_LANGUAGE) < Count(messages) ? ToInt(SELECTED_LANGUAGE) : 0]) {}

    int Date;  // A month index.
    std::string Message;
};

}  // namespace varnholt
