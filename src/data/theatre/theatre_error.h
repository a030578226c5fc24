#pragma once

#include <stdexcept>

namespace varnholt {

// A fault in a map or scenario file. The message names the file and the entry.
class TheatreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace varnholt
