/*
 * Pairs a value of a parsed JSON document with a text of where it stands, so that a failed check
 * can throw a TheatreError naming the spot. Readers start at FromFile and walk down through
 * Elements, Required and Optional, which hand out child entries of the same document. Optional
 * records the key it is asked for, and RefuseUnknownKeys compares that record with the keys
 * present. The record belongs to one Entry object, so the questions and the final check must go to
 * the same object.
 */
#include "data/theatre/entry.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "data/theatre/theatre_error.h"

namespace varnholt::theatre {

using nlohmann::json;

Entry::Entry(std::shared_ptr<const json> value, std::string where)
    : value_(std::move(value)), where_(std::move(where)) {}

Entry Entry::FromFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw TheatreError(fmt::format("{}: cannot be read", file.string()));
    // The parser takes a NUL for the end of the text, and would let whatever follows it pass.
    if (const std::size_t nul = text->find('\0'); nul != std::string::npos)
        throw TheatreError(fmt::format("{}: a NUL byte at byte {}, which no JSON text holds", file.string(), nul + 1));
    try {
        return {std::make_shared<const json>(json::parse(*text)), file.string()};
    } catch (const json::exception& error) {
        throw TheatreError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

bool Entry::AsBool() const {
    if (!value_->is_boolean()) Refuse("expected true or false");
    return value_->get<bool>();
}

int Entry::AsInt(int least, int most) const {
    // Refuses 3.0 as well, which Number alone would accept. A double holds every int exactly, so
    // the detour through Number loses nothing.
    if (!value_->is_number_integer()) Refuse("expected a whole number");
    return static_cast<int>(Number(least, most));
}

float Entry::AsFloat(float least, float most) const {
    return static_cast<float>(Number(least, most));
}

std::string Entry::AsText() const {
    if (!value_->is_string()) Refuse("expected a text");
    return value_->get<std::string>();
}

std::vector<Entry> Entry::Elements() const {
    if (!value_->is_array()) Refuse("expected a list");
    std::vector<Entry> elements;
    for (const json& element : *value_) {
        // A value that is not an object contains no "Name", so the third text in a plain list is
        // called "entry 3".
        const std::string label =
            element.contains("Name") ? element["Name"].dump() : fmt::format("entry {}", elements.size() + 1);
        elements.push_back(Child(element, label));
    }
    return elements;
}

std::pair<Entry, Entry> Entry::AsPair() const {
    const std::vector<Entry> elements = Elements();
    if (elements.size() != 2) Refuse("expected a list of two");
    return {elements[0], elements[1]};
}

Entry Entry::Required(std::string_view key) {
    std::optional<Entry> member = Optional(key);
    if (!member) Refuse(fmt::format("\"{}\" is missing", key));
    return *std::move(member);
}

std::optional<Entry> Entry::Optional(std::string_view key) {
    askedKeys_.emplace(key);
    const auto member = Object().find(key);
    if (member == Object().end()) return std::nullopt;
    return Child(*member, key);
}

std::vector<std::string> Entry::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : Object().items()) keys.push_back(member.key());
    return keys;
}

// Looks at this object's own keys only; a nested object needs a call of its own.
void Entry::RefuseUnknownKeys() const {
    for (const std::string& key : Keys()) {
        if (!askedKeys_.contains(key)) Refuse(fmt::format("unknown key \"{}\"", key));
    }
}

void Entry::RefuseName(std::string_view name) const {
    Refuse(fmt::format("unknown name \"{}\"", name));
}

void Entry::Refuse(std::string_view reason) const {
    throw TheatreError(fmt::format("{}: {}", where_, reason));
}

Entry Entry::Child(const json& value, std::string_view label) const {
    // The pointer aims at the child but shares ownership of the document, so a child may outlive
    // the entry it came from. The label extends the path, as in: places.json, "Hue", Size.
    return {{value_, &value}, fmt::format("{}, {}", where_, label)};
}

double Entry::Number(double least, double most) const {
    if (!value_->is_number()) Refuse("expected a number");
    const auto number = value_->get<double>();
    // Both limits are themselves allowed.
    if (number < least || number > most) Refuse(fmt::format("{} is not between {} and {}", number, least, most));
    return number;
}

const json& Entry::Object() const {
    if (!value_->is_object()) Refuse("expected keys and values in braces");
    return *value_;
}

}  // namespace varnholt::theatre
