/*
 * Looks up the briefing texts of a campaign in a constant table. The key is the only link between
 * an entry and its campaign, and nothing checks that link: a key that differs by one letter raises
 * no error and merely leaves the briefing blank. Neighbouring string literals are joined without a
 * gap, so each piece of a longer text needs its own space at the break. A comma lost between two
 * texts also compiles: it runs them together, moves the later ones up a field and leaves the last
 * one empty.
 */
#include "frontend/setup/campaign_descriptions.h"

#include <algorithm>

namespace varnholt {
namespace {

// The key, the background, the communists' aim and the allies' aim.
constexpr CampaignDescription DESCRIPTIONS[] = {
    {"InchonLanding",
     "The North Korean army has pinned the United Nations into a corner around Pusan, at the end of a long and "
     "battered supply line. MacArthur means to cut it with a landing at Inch'on, far behind the front. This short "
     "campaign teaches you to command on land, at sea and in the air.",
     "Break the perimeter and take Taegu and Pusan, or keep the UN from its goals until winter.",
     "Land at Inch'on, free Seoul and link up through Taejon, while Pusan holds."},
    {"IndonesianIndependence",
     "Japan has surrendered and Sukarno has proclaimed a republic. British troops come ashore to disarm the "
     "Japanese, and behind them come the Dutch, who want their colony back. On Java and Sumatra they meet a young "
     "army with few weapons and no end of volunteers.",
     "Hold Djakarta, Surabaya and Jogjakarta and carry the revolution to the outer islands, or outlast the Dutch.",
     "Take Djakarta, Surabaya, Jogjakarta and five more cities of Java and Sumatra before the world forces a "
     "settlement."},
    {"ChineseCivilWar",
     "After two years of open war the Nationalists still hold the great cities, but the countryside between them "
     "belongs to Mao. In Manchuria, Lin Biao is about to close the trap on Chiang Kai-shek's best armies. The coming "
     "battles will decide who rules China.",
     "Take eight of the mainland's eleven great cities, from Shenyang and Beijing to Nanjing and Guangzhou.",
     "Keep Nanjing, Beijing and Shenyang and overrun the Communist base areas, or deny Mao his victory until time "
     "runs out."},
    {"Korea1950",
     "North Korean divisions, led by Soviet-built tanks, cross the 38th parallel at dawn. The South has no armour to "
     "stop them, and the nearest Americans are on occupation duty in Japan. The United Nations will send help, if "
     "there is a port left to land it in. China is watching the Yalu.",
     "Overrun the South from Seoul to the Naktong, then break the perimeter at Taegu, P'Ohang or Pusan.",
     "Hold on until the armistice, or free Seoul and take P'yongyang, Wonsan, Hamhung and most of the far north."},
    {"PusanPerimeter",
     "The Eighth Army stands on the Naktong with the sea at its back, and the North Koreans are spending their last "
     "strength to break it. In Japan a fleet is loading the Marines for a stroke at the enemy's rear. Success will "
     "raise a harder question: how far north to go?",
     "Keep Seoul and Taejon and storm Taegu and Pusan, or keep Korea divided until the armistice.",
     "Break out, free Seoul and unite Korea by taking P'yongyang, Wonsan, Hamhung and most of the far north."},
    {"ChineseIntervention",
     "UN columns are nearing the Yalu and the troops talk of being home by Christmas. Marching by night, whole "
     "Chinese armies have slipped into the frozen mountains ahead of them. MiG-15s have appeared over the river. It "
     "is about to become an entirely new war.",
     "Retake P'yongyang and drive south through Seoul and Taejon to Taegu, P'Ohang or Pusan.",
     "Survive the onslaught until the armistice, or keep both capitals and clear the north up to Sinuiju and "
     "Kanggye."},
    {"Malaya",
     "The murder of three planters in Perak has brought a state of emergency. Chin Peng's guerrillas, who learned "
     "their trade against the Japanese, have dug up their weapons and gone back into the jungle. This is a slow war "
     "of small units, in which finding the enemy is most of the battle.",
     "Seize Kuala Lumpur and the chief towns of the peninsula, or keep the rising alive until the Commonwealth "
     "tires.",
     "Secure Singapore, Kuala Lumpur and nearly every town, and clear the jungle bases at Gua Mersang and Betong."},
    {"FrenchIndochina",
     "Mao's victory has given the Viet Minh a friendly border, and with it artillery and training. Giap is ready to "
     "try his new regulars against the French posts on the frontier. France holds the cities and the deltas and "
     "rules the air, but has too few men to be everywhere.",
     "Take Hanoi, Dien Bien Phu and other cities of Indochina, or fight on until France comes to the conference "
     "table.",
     "Keep Hanoi and Saigon, and root the Viet Minh out of Thai Nguyen and most of its other strongholds."},
    {"Konfrontasi",
     "Sukarno calls the new federation of Malaysia a colonial plot and has vowed to crush it. Indonesian raiders are "
     "crossing the jungle frontier of Borneo to join local rebels. A thin screen of British, Gurkha and Malaysian "
     "troops, moved by helicopter, must stop them in a war that nobody has declared.",
     "Take six of the chief towns of northern Borneo. Singapore and Kuala Lumpur, across the strait, count too.",
     "Defend Malaysia and Brunei until Sukarno's power fails, or also seize the raiders' bases in Kalimantan."},
    {"Vietnam1965",
     "South Vietnam is losing its war against the Viet Cong, and regular regiments are coming down the Ho Chi Minh "
     "Trail. As the Marines wade ashore at Da Nang, America takes over the fighting. It brings firepower without "
     "equal to a war with no front, against an enemy prepared to wait.",
     "Take Saigon and most of the South's chief cities, or outlast America's will to fight.",
     "Hold the cities, clear the Iron Triangle, the A Shau Valley and Ca Mau, and pacify the rest of the South."},
    {"RollingThunder",
     "Washington hopes that bombing will make Hanoi give up the war in the South. Air Force wings in Thailand and "
     "carriers in the Gulf of Tonkin are sent against bridges, depots and factories, while guns, MiGs and Soviet "
     "missiles gather to meet them. This campaign is decided in the air.",
     "Shield the North's industry and wear the attackers down until the bombing is halted.",
     "Wreck North Vietnam's industry by strategic bombing before the President calls a halt."},
    {"Vietnam1967",
     "The American build-up is nearing its height and Westmoreland is going over to the attack. Whole divisions are "
     "to sweep the war zones north of Saigon, while the Marines face the North's regulars along the Demilitarized "
     "Zone. Across the border lie sanctuaries where the enemy can always rest.",
     "Take Saigon and most of the South's chief cities, or bleed the Americans until they go home.",
     "Hold the cities, clear the Iron Triangle, the A Shau Valley and Ca Mau, and pacify the rest of the South."},
    {"TetOffensive",
     "All eyes are on the siege of Khe Sanh, and half the South's army is on leave for the lunar new year. Under "
     "cover of the holiday truce, Communist battalions have crept up to cities the length of the country. Hanoi is "
     "staking the Viet Cong on one blow and a general uprising.",
     "Seize most of the South's cities and great bases, or keep the offensive alive until America loses heart.",
     "Hold Saigon, Hue, Da Nang and Khe Sanh, and overrun nearly all the offensive's bases before October."},
    {"Vietnam1972",
     "Nearly all American ground troops have gone home. Hanoi now throws its regular army, with tanks and heavy "
     "guns, across the Demilitarized Zone, into the Central Highlands and down the road to Saigon. The South must "
     "fight for itself, under American air power that will not stay for ever.",
     "Take most of the cities of South Vietnam, Cambodia and Laos.",
     "Keep South Vietnam standing, or hold its cities from Quang Tri to An Loc and win back the lost base areas."},
    {"EastAsia1950",
     "The invasion of South Korea is one fire among many. France is fighting in Indochina and Britain in Malaya, and "
     "Mao's armies face Taiwan across the strait. Command the whole theatre, and weigh each blow: it may bring China "
     "or the Soviet Union into the war, and both superpowers have the bomb.",
     "Take Seoul and Taejon, and five more key places in Korea, Taiwan, Indochina or Malaya.",
     "Contain the advance, or hold Seoul, Hanoi and Taipei while taking P'yongyang and other Communist strongholds."},
    {"EastAsia1965",
     "American troops are landing in Vietnam, Indonesia is raiding Malaysia, and armies glare at each other across "
     "the Korean armistice line and the Taiwan Strait. China has just tested an atomic bomb. Command the whole "
     "theatre, where any of these wars may spread into the others.",
     "Keep Hanoi, take Hue and Da Nang, and five more key places in Indochina or among the dominoes beyond it.",
     "Contain the advance, or hold Saigon, Seoul and Taipei while taking Hanoi and other Communist strongholds."},
    {"EastAsia1975",
     "A war that never was. As Hanoi opens its last offensive, North Korea strikes south, and this time Moscow, "
     "Beijing and Washington all march. Modern jets, missiles and nuclear submarines meet from Hokkaido to the "
     "Strait of Malacca, with the nuclear arsenals one step away.",
     "Take Seoul and five more of Asia's great cities, from Sapporo to Saigon and Singapore.",
     "Weather the storm, or hold Seoul and Taipei while taking P'yongyang and other great cities of the mainland."},
};

}  // namespace

// Returns a copy of the entry, but the copy holds only views. They point into string literals,
// which last as long as the program, so the caller may keep them after the call. The key is needed
// only during the call. Texts built at run time could not be put into this table without giving
// them an owner that lives as long. The campaign setup decodes the texts as UTF-8, so any letter
// beyond ASCII must be stored in that encoding.
CampaignDescription DescriptionOf(std::string_view key) {
    // Compares the Key field of each entry in turn and stops at the first match, so a second entry
    // with the same key would never be reached. The order of the entries has no other effect. The
    // comparison is exact, capitals included: "Korea1950" is found at the fourth entry, while
    // "korea1950" or "Korea" runs through the whole table without a match. A linear search is
    // enough for a table this small, which is read when a campaign is chosen.
    const auto* found = std::ranges::find(DESCRIPTIONS, key, &CampaignDescription::Key);
    // Without a match `found` points just past the last entry and must not be dereferenced, hence
    // the test before the copy. The default value has four empty views, so a caller can use the
    // result without checking it: the setup screen then replaces the texts of the campaign shown
    // before with empty ones, instead of leaving them beside the wrong name.
    return found == std::end(DESCRIPTIONS) ? CampaignDescription{} : *found;
}

}  // namespace varnholt
