#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace varnholt::theatre {

template <typename T>
struct NamedCode {
    std::string_view Name;
    T Code;
};

// A value in a hand-written JSON file that knows where it stands, so that every complaint can say so.
// Whatever does not find what it expects throws a `TheatreError`.
class Entry {
public:
    static Entry FromFile(const std::filesystem::path& file);

    bool AsBool() const;
    int AsInt(int least, int most) const;
    float AsFloat(float least, float most) const;
    std::string AsText() const;
    template <typename Table>
    auto AsCode(const Table& codes) const {
        return Decode(AsText(), codes);
    }

    // An element that has a "Name" is called by it in complaints, any other by its position.
    std::vector<Entry> Elements() const;
    std::pair<Entry, Entry> AsPair() const;

    Entry Required(std::string_view key);
    std::optional<Entry> Optional(std::string_view key);
    std::vector<std::string> Keys() const;
    // To be called last: a key that nobody asked for is a misspelling, which would otherwise silently mean the default.
    void RefuseUnknownKeys() const;

    template <typename Table>
    auto Decode(std::string_view name, const Table& codes) const {
        for (const auto& code : codes) {
            if (code.Name == name) return code.Code;
        }
        RefuseName(name);
    }
    [[noreturn]] void RefuseName(std::string_view name) const;
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    Entry(std::shared_ptr<const nlohmann::json> value, std::string where);
    Entry Child(const nlohmann::json& value, std::string_view label) const;
    double Number(double least, double most) const;
    const nlohmann::json& Object() const;

    std::shared_ptr<const nlohmann::json> value_;  // Shares ownership of the whole document.
    std::string where_;
    std::set<std::string, std::less<>> askedKeys_;
};

}  // namespace varnholt::theatre
