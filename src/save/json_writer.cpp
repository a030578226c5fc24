/*
 * Builds the JSON text of a SaveFile by appending to one string. Write opens a record and lets
 * schema::Describe call the Writer back for its members, whose values go through Write again.
 * Members and list entries leave a comma behind them, and Close takes the last one away.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "save/save_json.h"
#include "save/schema.h"

namespace varnholt {
namespace {

using schema::Bounds;

// Writes straight to text: a large war is saved after every turn, and a document tree would take most of a frame.
class Writer {
public:
    template <typename Value>
    void operator()(std::string_view key, const Value& value, Bounds bounds) {
        text_ += '"';
        text_ += key;
        text_ += "\":";
        Write(value, bounds);
        text_ += ',';
    }

    template <typename Value>
    void Write(const Value& value, Bounds /*bounds*/) {
        if constexpr (std::is_enum_v<Value>) {
            text_ += fmt::to_string(ToInt(value));
        } else {
            text_ += '{';
            schema::Describe(value, *this);
            Close('}');
        }
    }

    template <typename Value>
    void Write(const std::vector<Value>& values, Bounds bounds) {
        text_ += '[';
        for (const Value& value : values) {
            Write(value, bounds);
            text_ += ',';
        }
        Close(']');
    }

    void Write(bool value, Bounds /*bounds*/) { text_ += value ? "true" : "false"; }

    void Write(int value, Bounds bounds) {
        text_ += fmt::to_string(std::clamp(value, Truncate(bounds.Min), Truncate(bounds.Max)));
    }

    void Write(float value, Bounds bounds) {
        // NaN would pass through the clamp, and minus zero would be written with its sign, so both
        // become 0. Infinity is clamped to a bound.
        const double number = std::isnan(value) || value == 0 ? 0 : value;
        // Back to float before printing, so that 0.1F gives "0.1" and not the long digits of its
        // double.
        text_ += fmt::to_string(static_cast<float>(std::clamp(number, bounds.Min, bounds.Max)));
    }

    void Write(const std::string& value, Bounds bounds) {
        const std::string_view text = std::string_view(value).substr(0, Truncate(bounds.Max));
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, isPlain)) {
            ((text_ += '"') += text) += '"';
        } else {
            // The cut above may split a UTF-8 character. Ignoring errors drops the broken bytes,
            // where the default handler would throw.
            text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::ignore);
        }
    }

    std::string TakeText() { return std::move(text_); }

private:
    void Close(char bracket) {
        // An empty record or list ends in its opening bracket here, so nothing is removed.
        if (text_.back() == ',') text_.pop_back();
        text_ += bracket;
    }

    std::string text_;
};

}  // namespace

std::string ToJson(const SaveFile& save) {
    Writer writer;
    writer.Write(save, {});
    return writer.TakeText();
}

}  // namespace varnholt
