/*
 * Holds the table of campaigns and sandbox maps and translates between the name shown to players
 * and the key found in start settings and saves. Both public look-ups run through one helper and
 * differ only in which column they search and which they return. The table is built on the first
 * call and not altered afterwards, so spans and views taken from it remain valid from one call to
 * the next.
 */
#include "frontend/setup/campaign_table.h"

#include <algorithm>

namespace varnholt {
namespace {

using Column = std::string_view CampaignRow::*;

// Matches one text column exactly, case included, and answers with another column of the same row.
// The columns arrive as member pointers, so one body serves both directions: searching Key for
// "Vietnam1972" and wanting DisplayName gives "US Withdrawal".
std::string_view LookUp(Column known, std::string_view value, Column wanted) {
    const auto table = CampaignDictionary();
    // The member pointer acts as the projection, so rows are compared by that column alone. The
    // first match wins, so a repeated name or key would hide the later row.
    const auto row = std::ranges::find(table, value, known);
    // A miss leaves the end iterator, which must not be dereferenced. Either branch yields a view
    // of a string literal, so the result does not depend on the lifetime of the value passed in.
    return row == table.end() ? "Unknown campaign" : (*row).*wanted;
}

}  // namespace

// The texts steer behaviour as well as display. A key ending in "Sandbox" puts the row in the
// sandbox map list, "tutorial" in the shown name makes IsTutorial true, and IsGuided compares
// against the key "InchonLanding". Rows that stop after the key have empty side names and no
// commands.
std::span<const CampaignRow> CampaignDictionary() {
    // clang-format off
    static const std::vector<CampaignRow> TABLE{
        // shown as                        key                        communists    allies          commands
        {"Inch'on Landing (tutorial)",     "InchonLanding",           "Communists", "UN",           {}},
        {"Indonesian War of Independence", "IndonesianIndependence",  "Indonesia",  "Netherlands",  {}},
        {"Chinese Civil War",              "ChineseCivilWar",         "Communists", "Nationalists", {}},
        {"Korean War",                     "Korea1950",               "Communists", "UN",
            {US, SOUTH_KOREA, AUSTRALIA, BRITAIN, NORTH_KOREA, USSR, COMMUNIST_CHINA, NEW_ZEALAND, THAILAND}},
        {"Operation Chromite",             "PusanPerimeter",          "Communists", "UN",
            {US, SOUTH_KOREA, AUSTRALIA, BRITAIN, NORTH_KOREA, USSR, COMMUNIST_CHINA, NEW_ZEALAND, THAILAND}},
        {"Chinese Intervention",           "ChineseIntervention",     "Communists", "UN",
            {US, SOUTH_KOREA, AUSTRALIA, BRITAIN, NORTH_KOREA, USSR, COMMUNIST_CHINA, NEW_ZEALAND, THAILAND}},
        {"Malayan Emergency",              "Malaya",                  "Communists", "Commonwealth", {}},
        {"First Indochina War",            "FrenchIndochina",         "Communists", "France",
            {FRANCE, NORTH_VIETNAM}},
        {"Konfrontasi",                    "Konfrontasi",             "Communists", "Allies",
            {INDONESIA, MALAYSIA, SINGAPORE, AUSTRALIA, BRITAIN, NEW_ZEALAND, CommandOf(COMMONWEALTH)}},
        {"Vietnam 1965",                   "Vietnam1965",             "Communists", "Allies",
            {US, SOUTH_VIETNAM, NORTH_VIETNAM, AUSTRALIA}},
        {"Operation Rolling Thunder",      "RollingThunder",          "Communists", "Allies",
            {US, NORTH_VIETNAM}},
        {"Vietnam 1967",                   "Vietnam1967",             "Communists", "Allies",
            {US, SOUTH_VIETNAM, NORTH_VIETNAM, AUSTRALIA}},
        {"Tet Offensive",                  "TetOffensive",            "Communists", "Allies",
            {US, SOUTH_VIETNAM, NORTH_VIETNAM, AUSTRALIA}},
        {"US Withdrawal",                  "Vietnam1972",             "Communists", "Allies",
            {US, SOUTH_VIETNAM, NORTH_VIETNAM}},
        {"Varnholt 1950",                  "EastAsia1950",            "Communists", "UN",
            {US, AUSTRALIA, BRITAIN, SOUTH_KOREA, SOUTH_VIETNAM, JAPAN, REPUBLIC_OF_CHINA, FRANCE, THAILAND,
             PHILIPPINES, KINGDOM_OF_CAMBODIA, KINGDOM_OF_LAOS, MALAYA, USSR, COMMUNIST_CHINA, NORTH_KOREA,
             NORTH_VIETNAM, KHMER_ROUGE, PATHET_LAO, MALAYAN_NLA, MONGOLIA, INDONESIA}},
        {"Varnholt 1965",                  "EastAsia1965",            "Communists", "Allies",
            {US, AUSTRALIA, BRITAIN, SOUTH_KOREA, SOUTH_VIETNAM, JAPAN, REPUBLIC_OF_CHINA, FRANCE, THAILAND,
             PHILIPPINES, KINGDOM_OF_CAMBODIA, KINGDOM_OF_LAOS, MALAYSIA, SINGAPORE, USSR, COMMUNIST_CHINA,
             NORTH_KOREA, NORTH_VIETNAM, KHMER_ROUGE, PATHET_LAO, MALAYAN_NLA, MONGOLIA, INDONESIA}},
        {"Varnholt 1975",                  "EastAsia1975",            "Communists", "Allies",
            {US, AUSTRALIA, BRITAIN, SOUTH_KOREA, JAPAN, REPUBLIC_OF_CHINA, FRANCE, THAILAND, PHILIPPINES, MALAYSIA,
             SINGAPORE, USSR, COMMUNIST_CHINA, NORTH_KOREA, NORTH_VIETNAM, KHMER_ROUGE, PATHET_LAO, MALAYAN_NLA,
             MONGOLIA, INDONESIA_NEW_ORDER}},
        {"Korea",                          "KoreaOnlySandbox"},
        {"Korean DMZ",                     "DMZSandbox"},
        {"Korea & Japan",                  "KoreaSandbox"},
        {"Japan",                          "JapanSandbox"},
        {"Taiwan",                         "TaiwanSandbox"},
        {"China 1948",                     "ChinaSandbox"},
        {"East China",                     "CentralChinaSandbox"},
        {"Philippines",                    "PhilippinesSandbox"},
        {"Indonesia & Malaysia",           "IndonesiaSandbox"},
        {"Indochina 1953",                 "FrenchIndochinaSandbox"},
        {"Indochina 1965",                 "VietnamSandbox"},
        {"East Asia 1950",                 "EastAsia1950Sandbox"},
        {"East Asia 1975",                 "EastAsia1975Sandbox"},
    };
    // clang-format on
    return TABLE;
}

// Only whole names match: "Korean War" gives "Korea1950", while "Korea" gives "KoreaOnlySandbox".
std::string_view GetCampaignFileName(std::string_view displayName) {
    return LookUp(&CampaignRow::DisplayName, displayName, &CampaignRow::Key);
}

// The suffix matters here: "EastAsia1950" gives "Varnholt 1950", but "EastAsia1950Sandbox" gives
// "East Asia 1950".
std::string_view GetCampaignDisplayName(std::string_view fileName) {
    return LookUp(&CampaignRow::Key, fileName, &CampaignRow::DisplayName);
}

}  // namespace varnholt
