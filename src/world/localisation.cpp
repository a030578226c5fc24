/*
 * Turns text ids, month numbers and month indices into display text in English or Spanish, all
 * from one constant table. A text id serves directly as a row number, and a compile-time check
 * over the rows keeps the two in step, so a lookup needs no search. Month names take the same
 * path: a month number becomes an id by its offset from January, and a month index is first split
 * into month and year by the calendar helpers. The table never changes at run time, so no call
 * here depends on an earlier one.
 */
#include "world/localisation.h"

#include "base/calendar.h"
#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

// One text in both languages. A new text needs an id and a row at the matching position:
// TEXT_OBJECTIVES is row 0 and TEXT_END_TURN is row 1, so a row slipped in between them without a
// matching change to the ids shifts everything after it and stops the build. The assertion under
// the table visits the rows that exist, so whoever adds an id after the last one must remember to
// add its row too.
struct TextRow {
    // Refer to a text by this id and not by its wording, because wordings repeat: TEXT_CANCEL and
    // TEXT_CANCEL_2 both read "Cancel", and TEXT_MOVE and TEXT_MOVE__SEA both read "Move". A
    // displayed text therefore can't be turned back into its id. The name need not match the
    // wording either: TEXT_ALLIES reads "UN" and TEXT_MODERATE reads "medium".
    TextId Id;
    // Both wordings are views of string literals, which last as long as the program, so a row owns
    // no memory and the table can be a compile-time constant. Letter case is part of the stored
    // text, as the lookup changes nothing: TEXT_MORALE gives "Morale" and TEXT_MORALE_LC gives
    // "morale". Choose the id that suits the place in the sentence.
    std::string_view English;
    // Fits the phrase that the text is used in rather than the single English word: TEXT_BY is
    // "by" in English but "antes del" here. The two wordings may also be equal, as with "Info", so
    // equal texts don't show that a row lacks its translation. Where the text is encoded as UTF-8,
    // an accented letter takes two bytes: "menú" has four letters but a size of five, which
    // matters to code that pads or cuts by size.
    std::string_view Spanish;
};

// clang-format off
constexpr TextRow TEXTS[] = {
    {TEXT_OBJECTIVES,                        "Objectives",                                         "Objetivos"},
    {TEXT_END_TURN,                          "End Turn",                                           "Fin del turno"},
    {TEXT_OVERVIEW,                          "Overview",                                           "General"},
    {TEXT_EXIT_TO_MENU,                      "Exit to Menu",                                       "Salir al menú"},
    {TEXT_INFO,                              "Info",                                               "Info"},
    {TEXT_GROUND,                            "Ground",                                             "Terrestre"},
    {TEXT_AIR,                               "Air",                                                "Aerea"},
    {TEXT_SEA,                               "Sea",                                                "Mar"},
    {TEXT_BASE_SIZE,                         "Base size",                                          "Tamaño base"},
    {TEXT_DAMAGED,                           "damaged",                                            "dañado"},
    {TEXT_MEN,                               "men",                                                "soldados"},
    {TEXT_MAN,                               "man",                                                "soldado"},
    {TEXT_TANKS,                             "vehicles",                                           "tanques"},
    {TEXT_TANK,                              "vehicle",                                            "tanque"},
    {TEXT_GUN,                               "gun",                                                "artillería"},
    {TEXT_GUNS,                              "guns",                                               "artillerías"},
    {TEXT_EXPERIENCE,                        "Experience",                                         "Experiencia"},
    {TEXT_ENTRENCHMENT,                      "Entrenchment",                                       "Atrincheramiento"},
    {TEXT_MORALE,                            "Morale",                                             "Moral"},
    {TEXT_MORALE_LC,                         "morale",                                             "moral"},
    {TEXT_CONTROLLED_BY,                     "Controlled by",                                      "Controlado por"},
    {TEXT_ABOARD,                            "aboard",                                             "a bordo del"},
    {TEXT_SHIPS,                             "ships",                                              "buques"},
    {TEXT_AIRCRAFT,                          "aircraft",                                           "aviones"},
    {TEXT_MOVE,                              "Move",                                               "Traslado"},
    {TEXT_CAP,                               "CAP",                                                "Patrulla Aérea"},
    {TEXT_LAND_STRIKE,                       "Land Strike",                                        "Ataque Terrestre"},
    {TEXT_NAVAL_STRIKE,                      "Naval Strike",                                       "Ataque Naval"},
    {TEXT_RECON,                             "Recon",                                              "Recon"},
    {TEXT_STRATEGIC_BOMBING,                 "Strategic Bombing",                                  "Bombardeo Estratégico"},
    {TEXT_REBASE,                            "Rebase",                                             "Cambiar base"},
    {TEXT_BOMBARD,                           "Bombard",                                            "Bombardeo"},
    {TEXT_SPLIT,                             "Split",                                              "Separar"},
    {TEXT_MERGE,                             "Merge",                                              "Unir"},
    {TEXT_MOVE__SEA,                         "Move",                                               "Traslado"},
    {TEXT_PARADROP,                          "Paradrop",                                           "Paracaídas"},
    {TEXT_SEA_TRANSPORT,                     "Sea Transport",                                      "Transporte marino"},
    {TEXT_ALLIES,                            "UN",                                                 "UN"},
    {TEXT_ALLIES__ADJ,                       "UN",                                                 "UN"},
    {TEXT_AXIS,                              "Communists",                                         "Communist"},
    {TEXT_AXIS__ADJ,                         "Communist",                                          "Communist"},
    {TEXT_TOTAL_ALLIED_CASUALTIES,           "Total UN casualties",                                "Total heridos de Aliados"},
    {TEXT_TOTAL_AXIS_CASUALTIES,             "Total Communist casualties",                         "Total heridos del Eje"},
    {TEXT_ALLIED_CASUALTIES_AND_LOSSES,      "UN casualties and losses",                           "Heridos y pérdidas de Aliados"},
    {TEXT_AXIS_CASUALTIES_AND_LOSSES,        "Communist casualties and losses",                    "Heridos y pérdidas del Eje"},
    {TEXT_ALLIED_VICTORY,                    "UN Victory",                                         "Victoria de Aliados"},
    {TEXT_AXIS_VICTORY,                      "Communist Victory",                                  "Victoria del Eje"},
    {TEXT_ALLIES_NEED_TO,                    "UN forces need to",                                  "Los Aliados necesitan"},
    {TEXT_AXIS_NEED_TO,                      "Communists need to",                                 "El Eje necesita"},
    {TEXT_CAPTURE,                           "capture",                                            "capturar"},
    {TEXT_AND,                               "and",                                                "y"},
    {TEXT_OR,                                "or",                                                 "o"},
    {TEXT_PLUS,                              "plus",                                               "así como"},
    {TEXT_AT_LEAST,                          "at least",                                           "al menos"},
    {TEXT_OF,                                "of",                                                 "de"},
    {TEXT_SURVIVE_UNTIL,                     "survive until",                                      "sobrevivir hasta"},
    {TEXT_CAUSE,                             "cause",                                              "causar"},
    {TEXT_BY,                                "by",                                                 "antes del"},
    {TEXT_CURRENT_INDUSTRIAL_CAPACITY,       "Current industrial capacity",                        "Capacidad industrial actual"},
    {TEXT_LOCAL_TERRAIN,                     "Local terrain",                                      "Terreno local"},
    {TEXT_SNOW_COVERED,                      "snow covered",                                       "cubierto de nieve"},
    {TEXT_WEATHER,                           "weather",                                            "tiempo"},
    {TEXT_CLEAR,                             "clear",                                              "despejado"},
    {TEXT_SCATTERED_CLOUDS,                  "scattered clouds",                                   "nubes dispersas"},
    {TEXT_BROKEN_CLOUDS,                     "broken clouds",                                      "nubes rotas"},
    {TEXT_OVERCAST,                          "overcast",                                           "nublado"},
    {TEXT_RAINING,                           "raining",                                            "lloviendo"},
    {TEXT_SNOWING,                           "snowing",                                            "nevando"},
    {TEXT_THUNDERSTORM,                      "thunderstorm",                                       "tormenta"},
    {TEXT_BLIZZARD,                          "blizzard",                                           "tormenta de nieve"},
    {TEXT_TERRIBLE,                          "terrible",                                           "terrible"},
    {TEXT_VERY_LOW,                          "very low",                                           "muy bajo"},
    {TEXT_LOW,                               "low",                                                "bajo"},
    {TEXT_AVERAGE,                           "average",                                            "promedio"},
    {TEXT_HIGH,                              "high",                                               "alto"},
    {TEXT_VERY_HIGH,                         "very high",                                          "Muy alto"},
    {TEXT_EXCELLENT,                         "excellent",                                          "excelente"},
    {TEXT_MODERATE,                          "medium",                                             "medio"},
    {TEXT_MERCHANT_CONVOY_FREQUENCY,         "Merchant convoy frequency",                          "Frecuencia del convoy mercante"},
    {TEXT_FORCES_PRESENT,                    "forces present",                                     "fuerzas presentes"},
    {TEXT_NONE,                              "None",                                               "Ninguno"},
    {TEXT_GAME_SAVED,                        "Game saved.",                                        "Juego guardado."},
    {TEXT_SANDOX_VICTORY_CONDITION,          "Sandbox mode - capture all hostile bases to win.",   "Modo Sandbox: captura todas las bases hostiles para ganar."},
    {TEXT_CANCEL,                            "Cancel",                                             "Cancelar"},
    {TEXT_CANCEL_2,                          "Cancel",                                             "Cancelar"},
    {TEXT_END_TURN_QUERY,                    "End turn?",                                          "¿Fin del turno?"},
    {TEXT_FIGHTER,                           "Fighter",                                            "Avión de caza"},
    {TEXT_FIGHTER_BOMBER,                    "Fighter-Bomber",                                     "Cazabombardero"},
    {TEXT_DIVE_BOMBER,                       "Dive Bomber",                                        "Bombardero en picado"},
    {TEXT_TORPEDO_BOMBER,                    "Torpedo bomber",                                     "Avión torpedero"},
    {TEXT_LEVEL_BOMBER,                      "Level Bomber",                                       "Bombardero de nivel"},
    {TEXT_ALLIED_FORCES,                     "UN forces",                                          "Fuerzas de Aliados"},
    {TEXT_AXIS_FORCES,                       "Communist forces",                                   "Fuerzas del Eje"},
    {TEXT_CHINESE_SKIRMISH,                  "Nationalist and Communist troops skirmish over territory","Las tropas nacionalistas y comunistas se pelean por el territorio"},
    {TEXT_ATTACK,                            "attack",                                             "atacan"},
    {TEXT_UNIT_RETREATS,                     "unit retreats",                                      "unidad se retira"},
    {TEXT_UNITS_RETREAT,                     "units retreat",                                      "unidades se retira"},
    {TEXT_ALLIED_FLEET,                      "UN fleet",                                           "Flota de Aliados"},
    {TEXT_AXIS_FLEET,                        "Communist fleet",                                    "Flota del Eje"},
    {TEXT_ENGAGES,                           "engages",                                            "ataca"},
    {TEXT_ALLIED_SUBMARINES,                 "UN submarines",                                      "Submarinos de Aliados"},
    {TEXT_AXIS_SUBMARINES,                   "Communist submarines",                               "Submarinos del Eje"},
    {TEXT_IN,                                "in",                                                 "en"},
    {TEXT_BOMBARDS,                          "bombards",                                           "bombardea"},
    {TEXT_ALLIED_MERCHANT_CONVOYS,           "UN shipping convoys",                                "convoyes mercantes de Aliados"},
    {TEXT_AXIS_MERCHANT_CONVOYS,             "Communist shipping convoys",                         "convoyes mercantes del Eje"},
    {TEXT_ALLIED_REINFORCEMENTS,             "UN reinforcements",                                  "Refuerzos de Aliados"},
    {TEXT_AXIS_REINFORCEMENTS,               "Communist reinforcements",                           "Refuerzos del Eje"},
    {TEXT_ALLIED_AIRCRAFT,                   "UN aircraft",                                        "Aviones de Aliados"},
    {TEXT_AXIS_AIRCRAFT,                     "Communist aircraft",                                 "Aviones del Eje"},
    {TEXT_RETREATING,                        "retreating",                                         "retirada"},
    {TEXT_DEPARTING,                         "departing",                                          "saliendo"},
    {TEXT_MOVE_TO,                           "move to",                                            "se trasladan a"},
    {TEXT_CONVOY_ATTACK,                     "Convoy Attack",                                      "Ataque de convoy"},
    {TEXT_JANUARY,                           "January",                                            "enero"},
    {TEXT_FEBRUARY,                          "February",                                           "febrero"},
    {TEXT_MARCH,                             "March",                                              "marzo"},
    {TEXT_APRIL,                             "April",                                              "abril"},
    {TEXT_MAY,                               "May",                                                "mayo"},
    {TEXT_JUNE,                              "June",                                               "junio"},
    {TEXT_JULY,                              "July",                                               "julio"},
    {TEXT_AUGUST,                            "August",                                             "agosto"},
    {TEXT_SEPTEMBER,                         "September",                                          "septiembre"},
    {TEXT_OCTOBER,                           "October",                                            "octubre"},
    {TEXT_NOVEMBER,                          "November",                                           "noviembre"},
    {TEXT_DECEMBER,                          "December",                                           "diciembre"},
    {TEXT_MORE,                              "more",                                               "más"},
    {TEXT_ALLIED_CASUALTIES,                 "UN casualties",                                      "heridos de Aliados"},
    {TEXT_AXIS_CASUALTIES,                   "Communist casualties",                               "heridos del Eje"},
    {TEXT_DAMAGE_ALLIED_INDUSTRY,            "points of damage to UN industry",                    "puntos de daño a la industria de Aliados"},
    {TEXT_DAMAGE_AXIS_INDUSTRY,              "points of damage to Communist industry",             "puntos de daño a la industria del Eje"},
    {TEXT_AIRCRAFT__C,                       "Aircraft",                                           "Aviones"},
    {TEXT_AIR_CREW,                          "air crew",                                           "tripulación aérea"},
    {TEXT_WARSHIPS,                          "warships",                                           "buques de guerra"},
    {TEXT_SAILORS,                           "sailors",                                            "marineros"},
    {TEXT_SOLDIERS,                          "soldiers",                                           "soldados"},
};
// clang-format on

static_assert(std::all_of(std::begin(TEXTS), std::end(TEXTS),
                          [](const TextRow& row) { return &row == &TEXTS[ToInt(row.Id)]; }),
              "A text's id is its row");

}  // namespace

// Picks the row by the id's number and then the column by language. For example, TEXT_END_TURN has
// the number 1, so it reads the second row and gives "Fin del turno" for Spanish and "End Turn"
// for English. The text must be an id that has a row in the table, as the number is used as it
// comes.
std::string GetString(TextId text, Language language) {
    // Logs a value that is neither of the two languages. If the logging call returns, the lookup
    // still goes on and gives the English text, because the choice of column below tests for
    // Spanish alone. A third language would need a column in the table, a place in this list and a
    // case of its own in that choice.
    if (!IsOneOf(language, LANGUAGE_ENGLISH, LANGUAGE_SPANISH)) LOG_ERROR("Invalid language selection");
    // Plain indexing is enough because the assertion under the table proves that each row sits at
    // the position of its own id. There is no range check here, so code that makes an id out of a
    // number has to limit that number first, as MonthNumberToText does. The reference avoids
    // copying the id and both views.
    const TextRow& row = TEXTS[ToInt(text)];
    // The chosen view is copied into a new string, so the caller owns the result and can append to
    // it or move from it without touching the table. The conversion has to be written out, since a
    // string_view doesn't turn into a std::string implicitly.
    return std::string(language == LANGUAGE_SPANISH ? row.Spanish : row.English);
}

// Gives the culture tag, language and region, that goes with a language. The returned view refers
// to a string literal, so it stays valid for the whole run and callers may keep it without making
// a copy.
std::string_view GetCulture(Language language) {
    // Anything but Spanish counts as English, the same fallback as in GetString, so an unexpected
    // value gets English words and an English culture together. Unlike GetString, this logs
    // nothing for such a value. Keep the two choices in step when a language is added, or texts
    // and culture will disagree.
    return language == LANGUAGE_SPANISH ? "es-ES" : "en-US";
}

// Maps 1 to 12 onto the month names, so 1 gives "January" and 12 gives "December" in English. It
// passes no language, which leaves the choice to GetString's own declaration. The stored case is
// kept: the Spanish months begin with a small letter, as in "enero".
std::string MonthNumberToText(int month) {
    // Other numbers give an empty string and no log entry, so a caller that must tell bad input
    // apart should test for an empty result. The check also protects the arithmetic below: month 0
    // would land on the row before January and month 13 on the row after December, which are
    // ordinary texts and would be shown as if they were months.
    if (month < 1 || month > 12) return {};
    // Month 1 adds nothing to January's number, hence the subtraction, and month 6 adds 5 and
    // lands on TEXT_JUNE. This works only while the twelve month ids stay next to each other in
    // calendar order. The assertion under the table doesn't check that by itself: an id and its
    // row inserted together between two months would still compile, and would shift the later
    // names.
    return GetString(TextId{ToInt(TEXT_JANUARY) + month - 1});
}

// Writes a month index as month name and year. The index is a single number that MonthOfIndex and
// YearOfIndex take apart, so both must be given the same one for the two halves to belong to the
// same date. No day appears in the result.
std::string DateIntToText(int index) {
    // With a month of 6 and a year of 1950 this gives "June 1950". Both languages share the one
    // pattern, name, space, year, so only the month name differs between them. If the month were
    // outside 1 to 12, its name would be empty and the text would begin with the space.
    return fmt::format("{} {}", MonthNumberToText(MonthOfIndex(index)), YearOfIndex(index));
}

}  // namespace varnholt
