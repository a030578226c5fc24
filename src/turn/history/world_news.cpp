/*
 * Posts dated headlines from a fixed table. Each call walks the whole table: MonthHasCome picks
 * the entries whose month is due, and IsNewsworthy drops those about a nation that is in a nuclear
 * war or takes no part in the game. No record of posted headlines is kept here, so it is the date
 * test alone that stops one from appearing twice.
 */
#include "turn/history/world_news.h"

#include "turn/calendar.h"
#include "turn/escalation.h"

namespace varnholt {
namespace {

// One piece of news. To add one, add a row to HEADLINES; the rows are grouped by nation, not
// sorted by date, and nothing here relies on their order except the sequence in which news of the
// same turn is posted.
struct Headline {
    // The nation whose standing decides whether the line is shown, which need not be the only one
    // the text mentions: the Bay of Pigs entry is filed under US, so Cuba plays no part in the
    // test.
    Nation About;
    // A month as DateInt encodes it, without a day, so news can be no finer than the month it
    // happened in.
    int Month;
    const char* Text;
};

// clang-format off
constexpr Headline HEADLINES[] = {
    {USSR,            DateInt( 3, 1953), "Joseph Stalin dies; Nikita Khrushchev becomes leader of the USSR."},
    {USSR,            DateInt(10, 1964), "Leonid Brezhnev ousts Khruschev and becomes leader of the USSR."},
    {USSR,            DateInt(11, 1982), "Leonid Brezhnev dies; Yuri Andropov becomes leader of the USSR."},
    {USSR,            DateInt( 2, 1984), "Yuri Andropov dies; Konstantin Chernenko becomes leader of the USSR."},
    {USSR,            DateInt( 3, 1985), "Konstantin Chernenko dies; Mikhail Gorbachev becomes leader of the USSR."},
    {USSR,            DateInt(11, 1956), "Soviet forces crush uprising in Hungary."},
    {USSR,            DateInt(10, 1957), "USSR launches Sputnik I, the first satellite."},
    {USSR,            DateInt( 8, 1961), "Construction of the Berlin Wall begins"},
    {USSR,            DateInt( 8, 1968), "Soviet forces crush uprising in Czechoslovakia."},
    {US,              DateInt( 1, 1953), "Dwight D. Eisenhower becomes president of the USA."},
    {US,              DateInt( 1, 1961), "John F. Kennedy becomes president of the USA."},
    {US,              DateInt(11, 1963), "John F. Kennedy assassinated; Lyndon B. Johnson becomes president of the "
                                         "USA."},
    {US,              DateInt( 1, 1969), "Richard Nixon becomes president of the USA."},
    {US,              DateInt( 8, 1974), "Gerald Ford becomes president of the USA."},
    {US,              DateInt( 1, 1977), "Jimmy Carter becomes president of the USA."},
    {US,              DateInt( 1, 1981), "Ronald Reagan becomes president of the USA."},
    {US,              DateInt( 1, 1989), "George H. W. Bush becomes president of the USA."},
    {US,              DateInt( 4, 1961), "US-backed Cuban exiles launch failed 'Bay of Pigs' invasion."},
    {US,              DateInt( 7, 1969), "US astronauts land on the moon."},
    {SOUTH_VIETNAM,   DateInt(10, 1955), "Bảo Đại removed from power in controversial referendum. Ngô Đình Diệm takes "
                                         "control of Republic of Vietnam."},
    {SOUTH_VIETNAM,   DateInt(11, 1963), "Ngô Đình Diệm assassinated; Dương Văn Minh becomes leader of South Vietnam."},
    {SOUTH_VIETNAM,   DateInt( 8, 1964), "Nguyễn Khánh briefly seizes control of South Vietnam."},
    {SOUTH_VIETNAM,   DateInt(10, 1964), "Phan Khắc Sửu becomes leader of South Vietnam."},
    {SOUTH_VIETNAM,   DateInt( 6, 1965), "Nguyễn Văn Thiệu becomes leader of South Vietnam."},
    {NORTH_VIETNAM,   DateInt( 9, 1969), "Hồ Chí Minh dies."},
    {SOUTH_KOREA,     DateInt( 4, 1960), "South Korean president Syngman Rhee resigns following April Revolution. Ho "
                                         "Chong becomes President."},
    {SOUTH_KOREA,     DateInt( 8, 1960), "Yun Posun becomes president of South Korea."},
    {SOUTH_KOREA,     DateInt( 5, 1961), "Park Chung Hee launches coup in South Korea."},
    {SOUTH_KOREA,     DateInt(10, 1979), "Park Chung Hee assassinated; Choi Kyu-hah becomes leader of South Korea."},
    {SOUTH_KOREA,     DateInt( 9, 1981), "Chun Doo-hwan becomes leader of South Korea."},
    {COMMUNIST_CHINA, DateInt( 9, 1954), "Mao Zedong appointed Chairman of the People's Republic of China."},
    {COMMUNIST_CHINA, DateInt( 9, 1976), "Mao Zedong dies; Hua Guofeng becomes leader of the People's Republic of "
                                         "China."},
    {COMMUNIST_CHINA, DateInt(12, 1978), "Deng Xiaoping becomes leader of the People's Republic of China."},
    {COMMUNIST_CHINA, DateInt( 6, 1989), "Jiang Zemin becomes leader of the People's Republic of China."},
    {BRITAIN,         DateInt( 6, 1953), "Elizabeth II crowned Queen of the United Kingdom."},
    {FRANCE,          DateInt( 6, 1953), "Political crisis in France. Charles de Gaulle becomes President of the "
                                         "French Fifth Republic."},
};
// clang-format on

// For a nation in a nuclear war, history has taken another course.
bool IsNewsworthy(const World& world, Nation nation) {
    // The less-than relies on the diplomacy levels being numbered in rising order, so a level
    // added above DIPLOMACY_NUCLEAR would silence a nation's news as well.
    return world.DiplomaticStatus.GetDiplomaticStatus(nation) < DIPLOMACY_NUCLEAR && IsNationInvolved(world, nation);
}

}  // namespace

void PostWorldNews(GameLogic& game) {
    for (const Headline& headline : HEADLINES) {
        // Two entries can fall due together. For November 1963 both a US and a South Vietnamese
        // headline pass the date test, and each is then judged by its own nation: a US in nuclear
        // war loses the first, while South Vietnam can still get the second.
        if (MonthHasCome(game, headline.Month) && IsNewsworthy(game, headline.About)) game.PostNews(headline.Text);
    }
}

}  // namespace varnholt
