/*
 * Turns the text of a save into a SaveFile or throws BadFile with a reason, which for a bad value
 * includes its place. Cheap checks on the raw text come first, then the parse, then a walk in
 * which schema::Describe hands the Reader a key, a member and its bounds. The Reader looks the key
 * up and makes a child Reader for the value, so records and lists recurse. Keys that the schema
 * does not list are ignored.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/schema.h"

namespace varnholt {
namespace {

using nlohmann::json;
using schema::Bounds;

// Measured before parsing, so that a file of nothing but brackets costs no memory.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string and brackets behind it stay uncounted.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            // With a limit of 8, the ninth bracket open at once ends the scan.
            if (++depth > MAX_JSON_DEPTH) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

// A name of two hundred lines would push the buttons of any window that shows it off the screen.
void JoinLines(std::string& text) {
    // The search resumes where the space went in. U+2028 and U+2029 shrink from three bytes to
    // one, so the text can only get shorter.
    for (const std::string_view lineBreak : {"\n", "\r", "\u2028", "\u2029"}) {
        for (auto at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at))
            text.replace(at, lineBreak.size(), 1, ' ');
    }
}

// A value in the document, which can say where it is when it has to be refused.
class Reader {
public:
    explicit Reader(const json& value, const Reader* parent = nullptr, std::string_view key = {}, int position = -1)
        : value_(value), parent_(parent), key_(key), position_(position) {}

    template <typename Value>
    void operator()(const char* key, Value& value, Bounds bounds) const {
        // A null member counts as missing and keeps the default. A null inside a list does not
        // come through here and is refused.
        const auto member = value_.find(key);
        if (member != value_.end() && !member->is_null()) Reader(*member, this, key).Read(value, bounds);
    }

    template <typename Value>
    void Read(Value& value, Bounds bounds) const {
        if constexpr (std::is_enum_v<Value>) {
            value = Value{WholeNumber(bounds)};
        } else {
            Require(value_.is_object(), "a record");
            schema::Describe(value, *this);
        }
    }

    template <typename Value>
    void Read(std::vector<Value>& values, Bounds bounds) const {
        Require(value_.is_array(), "a list");
        // Counted before the assign, so that an overlong list is refused before memory is taken
        // for its elements.
        if (Count(value_) > bounds.MaxEntries)
            Refuse(fmt::format("has more than {} entries", Grouped(bounds.MaxEntries)));
        values.assign(value_.size(), {});
        for (int i = 0; i < Count(values); ++i) Reader(value_[i], this, {}, i).Read(values[i], bounds);
    }

    void Read(bool& value, Bounds /*bounds*/) const {
        Require(value_.is_boolean(), "true or false");
        value = value_.get<bool>();
    }

    void Read(int& value, Bounds bounds) const { value = WholeNumber(bounds); }

    void Read(float& value, Bounds bounds) const { value = static_cast<float>(Number(bounds)); }

    void Read(std::string& value, Bounds bounds) const {
        Require(value_.is_string(), "a text");
        value = value_.get<std::string>();
        // Counts bytes, not characters, and does so before the line breaks are joined.
        if (Count(value) > bounds.Max) Refuse("is too long");
        if (bounds.OneLine) JoinLines(value);
    }

private:
    double Number(Bounds bounds) const {
        Require(value_.is_number(), "a number");
        const auto number = value_.get<double>();
        if (number >= bounds.Min && number <= bounds.Max) return number;
        Refuse(fmt::format("is {}, but must be from {} to {}", number, Grouped(bounds.Min), Grouped(bounds.Max)));
    }

    int WholeNumber(Bounds bounds) const {
        const double number = Number(bounds);
        // The range check has already run, so Truncate gets a value that fits an int. 14.0 passes,
        // 14.5 is refused.
        Require(number == std::trunc(number), "a whole number");
        return Truncate(number);
    }

    void Require(bool holds, std::string_view kind) const {
        if (!holds) Refuse(fmt::format("is not {}", kind));
    }

    [[noreturn]] void Refuse(std::string_view complaint) const {
        throw BadFile(fmt::format("{} {}", parent_ ? Path() : "it", complaint));
    }

    // "Divisions[3].Strength".
    std::string Path() const {
        // For the example, the Reader of Strength asks its parent, which adds [3] to the path of
        // the list, Divisions. The root has no path, so Refuse calls it "it".
        if (position_ >= 0) return fmt::format("{}[{}]", parent_->Path(), position_);
        return parent_->parent_ ? fmt::format("{}.{}", parent_->Path(), key_) : std::string(key_);
    }

    const json& value_;
    const Reader* parent_;
    std::string_view key_;
    int position_;
};

}  // namespace

SaveFile FromJson(std::string_view text) {
    if (text.size() > MAX_SAVE_BYTES) throw BadFile("it is too large");
    if (NestsTooDeeply(text)) throw BadFile("it is nested too deeply");
    // The parser takes a NUL for the end of the text, and would let whatever follows it pass.
    if (text.find('\0') != std::string_view::npos) throw BadFile("it is not valid JSON");
    // The last argument turns exceptions off: bad text, an empty one included, comes back as a
    // discarded value.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw BadFile("it is not valid JSON");

    SaveFile save;
    Reader(document).Read(save, {});
    return save;
}

}  // namespace varnholt
