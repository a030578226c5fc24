#include "frontend/setup/campaign_table.h"

#include <algorithm>

namespace varnholt {
namespace {

using Column = std::string_view CampaignRow::*;

std::string_view LookUp(Column known, std::string_view value, Column wanted) {
    const auto table = CampaignDictionary();
    const auto row = std::ranges::find(table, value, known);
    return row == table.end() ? "Unknown campaign" : (*row).*wanted;
}

}  // namespace

std::span<const CampaignRow> CampaignDictionary() {
    // clang-format off
    static const std::vector<CampaignRow> TABLE{
        // shown as                        key                        communists    allies          commands
        {"Inch'on Landing (tutorial)",     "InchonLanding",           "Communists", "UN",           {}},
        {"Indonesian War of Independence", "IndonesianIndependence",  "Indonesia",  "Netherlands",  {}},
        {"Chinese Civil War",              "ChineseCivilWar",         "Communists", "Nationalists", {}},
        {"Korean War",                     "Korea1950",               "Communists", "UN",
            {1, 32, 2, 3, 31, 5, 17, 20, 34}},
        {"Operation Chromite",             "PusanPerimeter",          "Communists", "UN",
            {1, 32, 2, 3, 31, 5, 17, 20, 34}},
        {"Chinese Intervention",           "ChineseIntervention",     "Communists", "UN",
            {1, 32, 2, 3, 31, 5, 17, 20, 34}},
        {"Malayan Emergency",              "Malaya",                  "Communists", "Commonwealth", {6}},
        {"First Indochina War",            "FrenchIndochina",         "Communists", "France",       {14, 37}},
        {"Konfrontasi",                    "Konfrontasi",             "Communists", "Allies",
            {50, 47, 48, 2, 3, 20, 100}},
        {"Vietnam 1965",                   "Vietnam1965",             "Communists", "Allies",       {1, 38, 37, 2}},
        {"Operation Rolling Thunder",      "RollingThunder",          "Communists", "Allies",       {1, 37}},
        {"Vietnam 1967",                   "Vietnam1967",             "Communists", "Allies",       {1, 38, 37, 2}},
        {"Tet Offensive",                  "TetOffensive",            "Communists", "Allies",       {1, 38, 37, 2}},
        {"US Withdrawal",                  "Vietnam1972",             "Communists", "Allies",       {1, 38, 37}},
        {"Varnholt 1950",                  "EastAsia1950",            "Communists", "UN",
            {1, 2, 3, 32, 38, 15, 16, 14, 34, 36, 39, 41, 44, 5, 17, 31, 37, 40, 42, 45, 49, 50}},
        {"Varnholt 1965",                  "EastAsia1965",            "Communists", "Allies",
            {1, 2, 3, 32, 38, 15, 16, 14, 34, 36, 39, 41, 47, 48, 5, 17, 31, 37, 40, 42, 45, 49, 50}},
        {"Varnholt 1975",                  "EastAsia1975",            "Communists", "Allies",
            {1, 2, 3, 32, 15, 16, 14, 34, 36, 47, 48, 5, 17, 31, 37, 40, 42, 45, 49, 51}},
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

std::string_view GetCampaignFileName(std::string_view displayName) {
    return LookUp(&CampaignRow::DisplayName, displayName, &CampaignRow::Key);
}

std::string_view GetCampaignDisplayName(std::string_view fileName) {
    return LookUp(&CampaignRow::Key, fileName, &CampaignRow::DisplayName);
}

}  // namespace varnholt
