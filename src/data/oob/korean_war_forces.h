/*
 * Supplies ready-made tables of divisions, squadrons, task forces and monthly arrivals for the
 * Korean campaigns. A campaign source puts a whole force table into its own list as a single row,
 * or hands an arrival table to its Schedule, so an edit here reaches each campaign that uses the
 * table. Several tables describe the same units at different dates, for instance in June and in
 * September, and a campaign should take one of such a pair or it will list those units twice. The
 * tables are inline constexpr, so they are fixed at compile time and the sources that include them
 * share one definition.
 */
#pragma once

// Forces that several campaigns of the Korean war have in common.

#include "data/oob/entries.h"

namespace varnholt::oob {

// clang-format off
// North Korea's independent regiments and battalions on the eve of the invasion.
inline constexpr DivisionLine KPA_REGIMENTS_JUNE_1950[] = {
    NamedDivision("83rd Motorcycle Regiment", "P'yonggang", NORTH_KOREA, KPA_MOTOR_INFANTRY, 3434, 20, 20),
    NamedDivision("549th Marines Regiment", "Kosong", NORTH_KOREA, KPA_INFANTRY, 3262, 0, 0, 36.4f),
    NamedDivision("646th Commando Battalion", "Namp'o", NORTH_KOREA, KPA_COMMANDOS, 3112, 0, 0, 50),
    NamedDivision("766th Commando Battalion", "Sokch'o", NORTH_KOREA, KPA_COMMANDOS, 3080, 0, 0, 50),
    NamedDivision("886th Commando Battalion", "Sokch'o", NORTH_KOREA, KPA_COMMANDOS, 3080, 0, 0, 50),
    StaticDivision("19th AA Regiment", "P'yongyang", NORTH_KOREA, KPA_INFANTRY, 972, 0, 145, 13.2f),
    StaticDivision("20th AA Regiment", "Sinuiju", NORTH_KOREA, KPA_INFANTRY, 994, 0, 146, 13.2f),
    StaticDivision("21st AA Regiment", "Hamhung", NORTH_KOREA, KPA_INFANTRY, 1037, 0, 148, 13.2f),
    NamedDivision("203rd Tank Regiment", "Sariwon", NORTH_KOREA, KPA_TANKS, 3058, 41, 0, 35),
    NamedDivision("109th Tank Regiment", "Sariwon", NORTH_KOREA, KPA_TANKS, 3037, 39, 0, 35),
    NamedDivision("107th Tank Regiment", "Sariwon", NORTH_KOREA, KPA_TANKS, 3058, 40, 0, 35),
    NamedDivision("206th Mechanized Regiment", "P'yongyang", NORTH_KOREA, KPA_ARTILLERY, 4352, 40, 12),
    NamedDivision("83rd Mechanized Regiment", "P'yongyang", NORTH_KOREA, KPA_MOTOR_INFANTRY, 3922, 42, 32),
    NamedDivision("8th Engineer Regiment", "Sariwon", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
    NamedDivision("7th Engineer Regiment", "Sariwon", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
    NamedDivision("2nd Engineer Regiment", "Kosong", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
    NamedDivision("3rd Engineer Regiment", "Wonsan", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
};

// The North Korean divisions drawn up behind the 38th parallel.
inline constexpr DivisionLine KPA_DIVISIONS_JUNE_1950[] = {
    NamedDivision("1st Division", "P'yongsan", NORTH_KOREA, KPA_INFANTRY, 15683, 0, 34),
    NamedDivision("2nd Division", "P'yonggang", NORTH_KOREA, KPA_INFANTRY, 15683, 0, 24),
    NamedDivision("3rd Division", "P'yonggang", NORTH_KOREA, KPA_INFANTRY, 15683, 0, 14),
    NamedDivision("4th Division", "Sariwon", NORTH_KOREA, KPA_INFANTRY, 15683, 0, 34),
    NamedDivision("5th Division", "Haeju", NORTH_KOREA, KPA_INFANTRY, 14683, 0, 24),
    NamedDivision("6th Division", "Sokch'o", NORTH_KOREA, KPA_INFANTRY, 12683, 0, 34),
    NamedDivision("12th Division", "P'yongyang", NORTH_KOREA, KPA_INFANTRY, 13683, 0, 34),
    NamedDivision("10th Division", "Wonsan", NORTH_KOREA, KPA_INFANTRY, 13683, 0, 24),
    NamedDivision("13th Division", "Sariwon", NORTH_KOREA, KPA_INFANTRY, 14683, 0, 34),
    NamedDivision("15th Division", "P'yongsan", NORTH_KOREA, KPA_INFANTRY, 16683, 0, 24),
    StaticDivision("P'yongyang Garrison", "P'yongyang", NORTH_KOREA, KPA_INFANTRY, 8588, 0, 40),
};

// Ten formations, of which the Capital Division and the 1st KMC Regiment alone pass a last figure;
// the others leave it to its default. The Inch'on campaign writes out its own six South Korean
// rows, all at Pusan or Taegu, with some figures changed: the Capital Division goes from 5132 to
// 6644 and the 1st from 8060 to 7601. An edit here does not carry over to them. Names such as "2nd
// Infantry Division" also occur in US rows, so a name identifies a division only together with its
// country.
inline constexpr DivisionLine ROK_ARMY_JUNE_1950[] = {
    NamedDivision("Capital Division", "Seoul", SOUTH_KOREA, ROK_INFANTRY, 5132, 0, 24, 32),
    NamedDivision("1st Infantry Division", "Kaesong", SOUTH_KOREA, ROK_INFANTRY, 8060, 0, 14),
    NamedDivision("2nd Infantry Division", "Inch'on", SOUTH_KOREA, ROK_INFANTRY, 7060, 0, 14),
    NamedDivision("3rd Infantry Division", "Taegu", SOUTH_KOREA, ROK_INFANTRY, 6872, 0, 14),
    NamedDivision("5th Infantry Division", "Ch'unch'on", SOUTH_KOREA, ROK_INFANTRY, 5872, 0, 14),
    NamedDivision("6th Infantry Division", "Wonju", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
    NamedDivision("7th Infantry Division", "Suwon", SOUTH_KOREA, ROK_INFANTRY, 6988, 0, 12),
    NamedDivision("1st KMC Regiment", "Kunsan", SOUTH_KOREA, ROK_MARINES, 4129, 0, 20, 45),
    NamedDivision("8th Infantry Division", "Samch'ok", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
    NamedDivision("11th Infantry Division", "Ch'unch'on", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
};

// The Chinese armies north of the Yalu when the war breaks out.
inline constexpr DivisionLine PLA_MANCHURIA_JUNE_1950[] = {
    NamedDivision("Mongolian Cavalry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11528, 0, 30),
    NamedDivision("112th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9590, 0, 29),
    NamedDivision("113th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11163, 0, 30),
    NamedDivision("114th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10942, 0, 30),
    NamedDivision("115th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11142, 0, 29),
    NamedDivision("116th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9644, 0, 29),
    NamedDivision("117th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10942, 0, 28),
    NamedDivision("118th Infantry Division", "Fengcheng", COMMUNIST_CHINA, PLA_INFANTRY, 9590, 0, 28),
    NamedDivision("119th Infantry Division", "Fengcheng", COMMUNIST_CHINA, PLA_INFANTRY, 9806, 0, 30),
    NamedDivision("120th Infantry Division", "Fengcheng", COMMUNIST_CHINA, PLA_INFANTRY, 9601, 0, 29),
    NamedDivision("124th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10931, 0, 27),
    NamedDivision("125th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10777, 0, 29),
    NamedDivision("126th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 11196, 0, 30),
    NamedDivision("148th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10799, 0, 30),
    NamedDivision("149th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 11109, 0, 30),
    NamedDivision("150th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9655, 0, 28),
    NamedDivision("196th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 11131, 0, 29, 13.2f),
    NamedDivision("197th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9806, 0, 28, 13.2f),
    NamedDivision("198th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9590, 0, 30, 13.2f),
    NamedDivision("58th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9655, 0, 28, 13.2f),
    NamedDivision("59th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9806, 0, 30, 13.2f),
    NamedDivision("60th Infantry Division", "Anshan", COMMUNIST_CHINA, PLA_INFANTRY, 11561, 0, 28, 13.2f),
    NamedDivision("89th Infantry Division", "Anshan", COMMUNIST_CHINA, PLA_INFANTRY, 11120, 0, 30, 13.2f),
    NamedDivision("76th Infantry Division", "Shenyang", COMMUNIST_CHINA, PLA_INFANTRY, 11069, 0, 28, 13.2f),
    NamedDivision("77th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10702, 0, 27, 13.2f),
    NamedDivision("78th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 11196, 0, 30, 13.2f),
    NamedDivision("88th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9526, 0, 30, 13.2f),
    NamedDivision("79th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11142, 0, 27, 13.2f),
    NamedDivision("80th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10766, 0, 30, 13.2f),
    NamedDivision("81st Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 11163, 0, 28, 13.2f),
    NamedDivision("90th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 11163, 0, 30, 13.2f),
    NamedDivision("34th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10734, 0, 29, 13.2f),
    NamedDivision("35th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9666, 0, 30, 13.2f),
    NamedDivision("36th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 11131, 0, 28, 13.2f),
    NamedDivision("29th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9504, 0, 30, 13.2f),
    NamedDivision("44th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 11142, 0, 30, 13.2f),
    NamedDivision("45th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11163, 0, 28, 28),
    NamedDivision("139th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 9547, 0, 29),
    NamedDivision("140th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 10974, 0, 29),
    NamedDivision("141st Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 9612, 0, 28, 28),
    NamedDivision("178th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 10985, 0, 30, 13.2f),
    NamedDivision("179th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 10974, 0, 30, 13.2f),
    NamedDivision("180th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 11582, 0, 28, 13.2f),
    NamedDivision("187th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 9547, 0, 30, 13.2f),
    NamedDivision("188th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 11582, 0, 30, 13.2f),
    NamedDivision("189th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 8910, 0, 28, 28),
    NamedDivision("190th Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 11528, 0, 28, 13.2f),
    NamedDivision("191st Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 11196, 0, 30, 13.2f),
    NamedDivision("192nd Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 11163, 0, 28, 28),
};

// These 24 rows repeat an unbroken run of PLA_MANCHURIA_JUNE_1950, from the 198th to the 179th
// Division, in the same order and the same cities. Seven of them have a lower first figure: the
// 89th, 178th and 179th drop by 2000, for example 11120 to 9120, and the 78th, 81st, 90th and 36th
// by 3000, for example 11196 to 8196. Use this table in place of the June one, never beside it. It
// shares no division with PLA_MANCHURIAN_RESERVE, so those two can be combined.
inline constexpr DivisionLine PLA_MANCHURIA_AUTUMN_1950[] = {
    NamedDivision("198th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9590, 0, 30, 13.2f),
    NamedDivision("58th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9655, 0, 28, 13.2f),
    NamedDivision("59th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9806, 0, 30, 13.2f),
    NamedDivision("60th Infantry Division", "Anshan", COMMUNIST_CHINA, PLA_INFANTRY, 11561, 0, 28, 13.2f),
    NamedDivision("89th Infantry Division", "Anshan", COMMUNIST_CHINA, PLA_INFANTRY, 9120, 0, 30, 13.2f),
    NamedDivision("76th Infantry Division", "Shenyang", COMMUNIST_CHINA, PLA_INFANTRY, 11069, 0, 28, 13.2f),
    NamedDivision("77th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10702, 0, 27, 13.2f),
    NamedDivision("78th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 8196, 0, 30, 13.2f),
    NamedDivision("88th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9526, 0, 30, 13.2f),
    NamedDivision("79th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11142, 0, 27, 13.2f),
    NamedDivision("80th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10766, 0, 30, 13.2f),
    NamedDivision("81st Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 8163, 0, 28, 13.2f),
    NamedDivision("90th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 8163, 0, 30, 13.2f),
    NamedDivision("34th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10734, 0, 29, 13.2f),
    NamedDivision("35th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9666, 0, 30, 13.2f),
    NamedDivision("36th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 8131, 0, 28, 13.2f),
    NamedDivision("29th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9504, 0, 30, 13.2f),
    NamedDivision("44th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 11142, 0, 30, 13.2f),
    NamedDivision("45th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 11163, 0, 28, 28),
    NamedDivision("139th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 9547, 0, 29),
    NamedDivision("140th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 10974, 0, 29),
    NamedDivision("141st Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 9612, 0, 28, 28),
    NamedDivision("178th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 8985, 0, 30, 13.2f),
    NamedDivision("179th Infantry Division", "Baijan", COMMUNIST_CHINA, PLA_INFANTRY, 8974, 0, 30, 13.2f),
};

// The Chinese formations that stay in place throughout 1950.
inline constexpr DivisionLine PLA_MANCHURIAN_RESERVE[] = {
    NamedDivision("193rd Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 10953, 0, 28, 13.2f),
    NamedDivision("194th Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 9828, 0, 30, 13.2f),
    NamedDivision("195th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 8986, 0, 29, 28),
    NamedDivision("200th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10942, 0, 29, 13.2f),
    NamedDivision("201st Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10920, 0, 28, 13.2f),
    NamedDivision("202nd Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9504, 0, 28, 36),
    NamedDivision("3rd Tank Regiment", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 3504, 30, 28),
    NamedDivision("4th Tank Regiment", "Dandong", COMMUNIST_CHINA, PLA_TANKS, 3804, 40, 48),
    NamedDivision("2nd Independent Tank Regiment", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 3404, 20, 28),
    NamedDivision("8th Independent Tank Regiment", "Dandong", COMMUNIST_CHINA, PLA_TANKS, 3704, 40, 48),
};

// Every row stands at Vladivostok: thirteen set units, then a request for 4 random divisions, 17
// in total. The type constant is chosen row by row and does not always follow the unit's name. The
// two tank brigades and the independent tank battalion use SOVIET_TANKS, while the mechanized
// brigades, the engineers and the artillery regiment use SOVIET_RIFLES like the garrison. The
// garrison is a StaticDivision, and the named units after it are NamedDivision rows.
inline constexpr DivisionLine SOVIET_FAR_EAST_ARMY[] = {
    StaticDivision("Vladivostok Garrison", "Vladivostok", USSR, SOVIET_RIFLES, 10255, 0, 220),
    NamedDivision("216th Tank Brigade", "Vladivostok", USSR, SOVIET_TANKS, 2221, 60, 8),
    NamedDivision("54th Mechanized Brigade", "Vladivostok", USSR, SOVIET_RIFLES, 4068, 40, 12, 36),
    NamedDivision("22nd Engineer Battalion", "Vladivostok", USSR, SOVIET_RIFLES, 551, 0, 0, 20),
    NamedDivision("221st Antitank Battalion", "Vladivostok", USSR, SOVIET_RIFLES, 454, 18, 0, 20),
    NamedDivision("222nd Assault Battalion", "Vladivostok", USSR, SOVIET_RIFLES, 410, 16, 0, 20),
    NamedDivision("223rd Assault Battalion", "Vladivostok", USSR, SOVIET_RIFLES, 518, 21, 0, 20),
    NamedDivision("220th Tank Brigade", "Vladivostok", USSR, SOVIET_TANKS, 1958, 40, 8),
    NamedDivision("18th Mechanized Brigade", "Vladivostok", USSR, SOVIET_RIFLES, 4342, 40, 12, 20),
    NamedDivision("122nd Mechanized Brigade", "Vladivostok", USSR, SOVIET_RIFLES, 4356, 38, 12, 20),
    NamedDivision("123rd Mechanized Brigade", "Vladivostok", USSR, SOVIET_RIFLES, 4208, 40, 12, 20),
    NamedDivision("32nd Artillery Regiment", "Vladivostok", USSR, SOVIET_RIFLES, 1404, 0, 61),
    NamedDivision("125th Independent Tank Battalion", "Vladivostok", USSR, SOVIET_TANKS, 432, 50, 0, 36),
    RandomDivisions(4, "Vladivostok", USSR),
};

// Five rows share the name "Garrison Force", so the city is what tells them apart and the name
// cannot serve as a key. Their figures match except at Okinawa, which has 150 where the other four
// have 120. The Inch'on campaign writes out its own copy of the Iwakuni AB row instead of taking
// this table, which would also garrison Okinawa, Misawa AB, Yokohama and Fukuoka. A change to the
// Iwakuni AB row has to be made in both places.
inline constexpr DivisionLine US_GARRISONS_IN_JAPAN[] = {
    StaticDivision("Garrison Force", "Okinawa", US, US_INFANTRY_1950, 6300, 0, 150, 30),
    StaticDivision("Garrison Force", "Misawa AB", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Iwakuni AB", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Yokohama", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Fukuoka", US, US_INFANTRY_1950, 6300, 0, 120, 30),
};

// The last nine rows of KPA_REGIMENTS_JUNE_1950, with the same types and figures but each moved to
// a new city: the 203rd Tank Regiment goes from Sariwon to Sangju, and the 3rd Engineer Regiment
// from Wonsan to Seoul. A campaign should use one table or the other, since both would field these
// regiments twice. The Inch'on campaign adds the motorcycle, marine and 646th commando units of
// the June table by hand, at P'Ohang, so they do not belong here.
inline constexpr DivisionLine KPA_ARMOUR_AND_ENGINEERS_SEPTEMBER_1950[] = {
    NamedDivision("203rd Tank Regiment", "Sangju", NORTH_KOREA, KPA_TANKS, 3058, 41, 0, 35),
    NamedDivision("109th Tank Regiment", "Sangju", NORTH_KOREA, KPA_TANKS, 3037, 39, 0, 35),
    NamedDivision("107th Tank Regiment", "Sanch'ong", NORTH_KOREA, KPA_TANKS, 3058, 40, 0, 35),
    NamedDivision("206th Mechanized Regiment", "Sanch'ong", NORTH_KOREA, KPA_ARTILLERY, 4352, 40, 12),
    NamedDivision("83rd Mechanized Regiment", "Sangju", NORTH_KOREA, KPA_MOTOR_INFANTRY, 3922, 42, 32),
    NamedDivision("8th Engineer Regiment", "Sangju", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
    NamedDivision("7th Engineer Regiment", "Sangju", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
    NamedDivision("2nd Engineer Regiment", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
    NamedDivision("3rd Engineer Regiment", "Seoul", NORTH_KOREA, KPA_INFANTRY, 3624, 0, 0),
};

// The defenders of the Pusan perimeter, and the landing force waiting in Japan.
inline constexpr DivisionLine UN_FORCES_SEPTEMBER_1950[] = {
    NamedDivision("2nd Infantry Division", "Pusan", US, US_INFANTRY_1950, 10276, 22, 50),
    NamedDivision("27th Infantry Brigade", "Pusan", BRITAIN, BRITISH_BRIGADE, 1578, 0, 62, 40),
    NamedDivision("10th Battalion Combat Team (Motorized)", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 12, 40, 36),
    NamedDivision("1st Cavalry", "Pusan", US, US_AIR_CAVALRY, 5200, 0, 60, 50),
    NamedDivision("24th Infantry Division", "Taegu", US, US_INFANTRY_1950, 14540, 23, 52, 38),
    NamedDivision("25th Infantry Division", "Pusan", US, US_INFANTRY_1950, 12073, 25, 58, 38),
    NamedDivision("1st Provisional Marine Brigade", "Pusan", US, US_MARINES, 4725, 20, 64, 45),
    NamedDivision("1st Marine Division", "Fukuoka", US, US_MARINES, 9300, 80, 99, 65),
    NamedDivision("7th Infantry Division", "Fukuoka", US, US_INFANTRY_1950, 9300, 35, 80, 45),
    NamedDivision("45th Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 9300, 25, 50, 30),
    NamedDivision("3rd Battalion, Royal Australia Regiment", "Pusan", AUSTRALIA, AUSTRALIAN_BRIGADE, 1550, 0, 36, 45),
};

// Both sides' squadrons on the first day of the war.
inline constexpr SquadronLine AIR_FORCES_JUNE_1950[] = {
    RandomSquadrons(2, "Tokyo", US, CURRENT_MONTH),
    RandomSquadrons(1, "Iwakuni AB", US, CURRENT_MONTH),
    RandomSquadrons(1, "Misawa AB", US, CURRENT_MONTH),
    RandomSquadrons(3, "Sariwon", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(3, "P'yonggang", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(7, "P'yongyang", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(6, "Vladivostok", USSR, CURRENT_MONTH),
    NamedSquadron("51st Fighter Squadron", "Taegu", SOUTH_KOREA, F_51D, 10),
};

// These three squadrons are at Okinawa when the June campaign opens. Its July arrivals add the
// 2nd, 19th and 33rd there and its August arrivals the 370th, 371st and 372nd, which makes 3 + 3 +
// 3 = 9 named B_29A squadrons at that base. No number occurs in more than one of the three groups,
// and a squadron added here should keep it that way.
inline constexpr SquadronLine OKINAWA_BOMBERS[] = {
    NamedSquadron("28th BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("30th BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("23rd BS", "Okinawa", US, B_29A, 22),
};

// Five named regiments come first, then a request for 5 random Soviet squadrons at the same city.
// AIR_FORCES_JUNE_1950 asks for another 6 random ones at Vladivostok, so a campaign that takes
// both tables gets 11 random squadrons there besides the named five. The 50th regiment passes an
// extra last figure, 50, where the other four leave that argument to its default. Keep it when
// copying or reordering the rows, or the regiment falls back to the default.
inline constexpr SquadronLine SOVIET_FAR_EAST_FIGHTERS[] = {
    NamedSquadron("151st Fighter Aviation Regiment", "Vladivostok", USSR, MIG_15BIS, 25),
    NamedSquadron("28th Fighter Aviation Regiment", "Vladivostok", USSR, MIG_15BIS, 25),
    NamedSquadron("50th Fighter Aviation Regiment", "Vladivostok", USSR, MIG_15BIS, 25, 50),
    NamedSquadron("72nd Fighter Aviation Regiment", "Vladivostok", USSR, MIG_15BIS, 25),
    NamedSquadron("324th Fighter Aviation Regiment", "Vladivostok", USSR, MIG_15BIS, 25),
    RandomSquadrons(5, "Vladivostok", USSR, CURRENT_MONTH),
};

// Squadrons that are reinforcements in June and already in the theatre by the autumn.
inline constexpr SquadronLine UN_SQUADRONS_OF_JULY_1950[] = {
    NamedSquadron("77 Squadron", "Iwakuni AB", AUSTRALIA, METEOR_F8, 25),
    NamedSquadron("2nd BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("19th BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("33rd BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("325th BS", "Yokohama", US, B_29A, 22),
    NamedSquadron("326th BS", "Yokohama", US, B_29A, 22),
    NamedSquadron("327th BS", "Yokohama", US, B_29A, 22),
};

// The seven named squadrons that korea_1950.cpp brings in with its August 1950 entry, same bases
// and figures, as a table for campaigns that begin with them in place. The random squadrons of
// that entry are not included. Because July's squadrons have a table of their own, a campaign can
// take the first group without the second. One that lists this table at the start must not also
// schedule the same squadrons as arrivals. The Inch'on campaign has the 370th to 372nd at Fukuoka,
// so this table would duplicate them there.
inline constexpr SquadronLine UN_SQUADRONS_OF_AUGUST_1950[] = {
    NamedSquadron("370th BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("371st BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("372nd BS", "Okinawa", US, B_29A, 22),
    NamedSquadron("342nd BS", "Yokohama", US, B_29A, 22),
    NamedSquadron("343rd BS", "Yokohama", US, B_29A, 22),
    NamedSquadron("344th BS", "Yokohama", US, B_29A, 22),
    NamedSquadron("345th BS", "Yokohama", US, B_29A, 22),
};

// The same three carrier groups as in korea_1950.cpp, moved from Okinawa to the waters off Korea:
// two to the Yellow Sea and the Philippine Sea group to the Sea of Japan. Their ships are
// unchanged and come to 8, 6 and 4, the last being one carrier and three escorts. In the June
// campaign that third group arrives in August, so a campaign opening with this table should not
// schedule it again. Two groups carry "TF 77" in their names but are separate rows with a carrier
// each.
inline constexpr TaskForceLine UN_CARRIERS_AUTUMN_1950[] = {
    NamedTaskForce("Valley Forge, TF 77", "Yellow Sea", US, NamedShip("Essex-Class", "USS Valley Forge"), NamedShip("Oregon City-Class", "USS Rochester"), Escorts(6, "Fletcher-Class")),
    NamedTaskForce("HMS Triumph", "Yellow Sea", BRITAIN, NamedShip("Colossus-Class", "HMS Triumph"), Escorts(5, "C-Class")),
    NamedTaskForce("Philippine Sea, TF 77", "Sea of Japan", US, NamedShip("Essex-Class", "USS Philippine Sea"), Escorts(3, "Fletcher-Class")),
};

// Entries for December 1950, January 1951 and April 1951; February and March have none, since a
// month without arrivals needs no entry. December uses each of the three force lists, while the
// other two months name divisions alone. The Princeton group has one named carrier and two Escorts
// groups of different classes, 1 + 1 + 6 = 8 ships. In the schedule of korea_1950.cpp this table
// follows the November entry and precedes May 1951, so a month added here must fall between those
// two to keep the order.
inline constexpr Arrival KOREA_ARRIVALS_WINTER_1950[] = {
    {.Month = DateInt(12, 1950),
     .Divisions = {
        NamedDivision("Sparta Battalion", "Pusan", GREECE, GREEK_BRIGADE, 849, 0, 20, 41),
        RandomDivisions(4, "Shenyang", COMMUNIST_CHINA),
     },
     .Squadrons = {
        RandomSquadrons(1, "Iwakuni AB", US, DateInt(12, 1950)),
        RandomSquadrons(1, "Fukuoka", US, DateInt(12, 1950)),
     },
     .TaskForces = {
        NamedTaskForce("Princeton, TF 77", "Fukuoka", US, NamedShip("Essex-Class", "USS Princeton"), Escorts(1, "Oregon City-Class"), Escorts(6, "Fletcher-Class")),
     }},
    {.Month = DateInt(1, 1951),
     .Divisions = {
        RandomDivisions(4, "Shenyang", COMMUNIST_CHINA),
     }},
    {.Month = DateInt(4, 1951),
     .Divisions = {
        NamedDivision("20th Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32, 36),
        NamedDivision("28th Infantry Brigade", "Pusan", BRITAIN, BRITISH_TANKS, 3988, 0, 62, 40),
     }},
};

// The table holds a single month and fits between KOREA_ARRIVALS_WINTER_1950, which ends in April
// 1951, and KOREA_ARRIVALS_FROM_AUGUST_1951. Its random task forces, 1 for Colombia and 4 for the
// US, arrive in May although their own date argument is DateInt(9, 1951): Month and that argument
// are set independently. The June 1950 campaign has a May table of its own with DateInt(5, 1951)
// instead, so changes to the two battalions must be made in both.
inline constexpr Arrival KOREA_ARRIVALS_MAY_1951[] = {
    {.Month = DateInt(5, 1951),
     .Divisions = {
        NamedDivision("1st Kagnew Battalion", "Pusan", ETHIOPIA, KAGNEW_BATTALION, 2300, 0, 20),
        NamedDivision("Colombian Battalion", "Pusan", COLOMBIA, COLOMBIAN_BRIGADE, 2720, 0, 21),
     },
     .TaskForces = {
        RandomTaskForces(1, "Pusan", COLOMBIA, DateInt(9, 1951)),
        RandomTaskForces(4, "Okinawa", US, DateInt(9, 1951)),
     }},
};

// Eight entries in calendar order, from August 1951 to March 1953, the last stretch of the
// schedule in korea_1950.cpp. January 1953 sets Month alone and so names no units. The Sydney
// group consists of two named ships without an Escorts part, which shows that escorts are
// optional. The 14th and 2nd Battalion Combat Teams leave out the last figure and take its
// default, where the 19th passes 36. The 25th Infantry Division of March 1953 is South Korean,
// distinct from the US division of that name which arrives in August 1950.
inline constexpr Arrival KOREA_ARRIVALS_FROM_AUGUST_1951[] = {
    {.Month = DateInt(8, 1951),
     .Divisions = {
        NamedDivision("1st Battalion PPCLI", "Pusan", CANADA, CANADIAN_BATTALION, 1300, 0, 20, 40),
     }},
    {.Month = DateInt(9, 1951),
     .TaskForces = {
        NamedTaskForce("HMAS Sydney", "Fukuoka", AUSTRALIA, NamedShip("Majestic-Class", "HMAS Sydney"), NamedShip("Battle-Class", "HMAS Tobruk")),
        RandomTaskForces(1, "Okinawa", US, DateInt(9, 1951)),
        RandomTaskForces(2, "Fukuoka", BRITAIN, DateInt(9, 1951)),
        RandomTaskForces(1, "Fukuoka", AUSTRALIA, DateInt(9, 1951)),
     }},
    {.Month = DateInt(12, 1951),
     .Divisions = {
        NamedDivision("45th Infantry Division", "Fukuoka", US, US_INFANTRY_1950, 11300, 55, 150, 38),
     }},
    {.Month = DateInt(3, 1952),
     .Divisions = {
        NamedDivision("40th Infantry Division", "Tokyo", US, US_INFANTRY_1950, 11300, 55, 150, 38),
     }},
    {.Month = DateInt(4, 1952),
     .Divisions = {
        NamedDivision("19th Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32, 36),
     }},
    {.Month = DateInt(11, 1952),
     .Divisions = {
        NamedDivision("12th Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 32),
     }},
    {.Month = DateInt(1, 1953)},
    {.Month = DateInt(3, 1953),
     .Divisions = {
        NamedDivision("14th Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32),
        NamedDivision("2nd Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32),
        NamedDivision("25th Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 32),
     }},
};
// clang-format on

}  // namespace varnholt::oob
