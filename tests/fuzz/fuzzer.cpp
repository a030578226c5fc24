#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "base/random.h"
#include "play_file.h"

namespace {

using nlohmann::json;
using varnholt::Random;

// The limits of the format, and what lies just inside and outside them.
constexpr double EDGES[] = {-1e9, -101, -10, -2,  -1,  0,   0.5,  1,   2,     3,   5,   20,  21,  59,
                            100,  101,  110, 365, 608, 1e3, 3999, 1e4, 20000, 1e5, 5e5, 1e7, 1e9, 2147483647};

void ChangeNumber(json& number, Random& random) {
    number = random.Chance(50) ? random.Pick(EDGES) : random.Int(0, random.Chance(50) ? 60 : 460);
}

// A copy of a unit gets a slot of its own, or the file would be refused at once.
void Duplicate(json& list, json entry, Random& random) {
    if (entry.is_object() && entry.contains("ID")) entry["ID"] = random.Int(0, 100);
    list.push_back(std::move(entry));
}

void ChangeOneValue(json& value, Random& random) {
    if (value.is_boolean()) value = !value.get<bool>();
    if (value.is_number()) ChangeNumber(value, random);
    if (!value.is_structured() || value.empty()) return;

    const auto member = std::next(value.begin(), random.Int(0, static_cast<int>(value.size())));
    if (random.Chance(3)) {
        value.erase(member);
    } else if (value.is_array() && random.Chance(10)) {
        Duplicate(value, *member, random);
    } else {
        ChangeOneValue(*member, random);
    }
}

// Most of what can go wrong in a turn lies in the lists, though they are few among the keys.
json& PickPart(json& file, Random& random) {
    constexpr const char* LISTS[] = {"Locations", "Divisions", "Squadrons", "Taskforces", "Ships"};
    return random.Chance(70) ? file[random.Pick(LISTS)] : file;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Changing bytes at random seldom leaves valid JSON, so most changes are made to its values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    json file = json::parse(data, data + size, nullptr, false);
    if (!file.is_object() || random.Chance(15)) return LLVMFuzzerMutate(data, size, maxSize);

    for (int changes = random.IntInclusive(1, 3); changes > 0; --changes)
        ChangeOneValue(PickPart(file, random), random);
    const std::string text = file.dump();
    if (text.size() > maxSize) return size;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = varnholt::PlayFile({reinterpret_cast<const char*>(data), size});
    if (fault.empty()) return 0;
    std::fprintf(stderr, "The game saved a turn that it cannot load as it was: %s\n", fault.c_str());
    std::abort();
}
