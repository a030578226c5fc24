"""What each division picture shows: the country, the soldier's dress, and the equipment beside him."""
from collections import namedtuple

from figure import Dress

COLOURS = {
    "olive": "#6f6e48",
    "green": "#5c6d48",
    "jungle": "#566b4c",
    "khaki": "#a39466",
    "mustard": "#94874f",
    "sand": "#bfae7e",
    "brown": "#7a6444",
    "black": "#35383a",
    "grey": "#747a70",
    "navy": "#39455a",
    "white": "#c4bda6",
    "slate": "#5b6a78",
    "steel": "#555e44",
    "straw": "#c9b57a",
    "red": "#a23a30",
    "maroon": "#73303a",
    "emerald": "#35573f",
    "sky": "#5b93bd",
}
Formation = namedtuple("Formation", "index title country dress equipment livery")

# Equipment that is listed with a "+" stands behind the men; otherwise it is the subject and one man stands by.
TABLE = """
  0 | US infantry, 1950s            | hills   | olive   helmet   steel   rifle        fair                          |
  1 | North Korean infantry         | hills   | mustard cap      mustard ppsh         asian star boots roll         |
  2 | South Korean infantry         | hills   | olive   helmet   steel   carbine      asian leggings                |
  3 | Chinese communist infantry    | winter  | khaki   cap      khaki   rifle        asian star quilted leggings roll |
  4 | US Marines, 1950s             | beach   | green   helmet   khaki   rifle        fair cover leggings           |
  5 | Soviet riflemen               | plain   | mustard soviet   steel   ppsh         fair star boots roll          |
  6 | Australian infantry, 1950s    | hills   | khaki   slouch   brown   rifle        fair leggings                 |
  7 | Ethiopian infantry            | hills   | olive   helmet   steel   rifle        dark                          |
  8 | Canadian infantry             | winter  | brown   beret    navy    rifle        fair leggings                 |
  9 | British infantry              | hills   | brown   turtle   steel   rifle        fair leggings                 |
 10 | Thai infantry                 | paddies | green   helmet   steel   rifle        tan                           |
 11 | Japanese infantry             | hills   | jungle  helmet   jungle  carbine      asian                         |
 12 | Turkish infantry              | winter  | brown   helmet   steel   rifle        tan greatcoat                 |
 13 | Nationalist Chinese infantry  | plain   | khaki   cap      khaki   rifle        asian sun leggings            |
 14 | New Zealand gunners           | hills   | brown   turtle   steel   none         fair sleeves                  | howitzer british
 15 | Belgian infantry              | hills   | khaki   beret    brown   rifle        fair lizard leggings          |
 16 | Philippine infantry           | jungle  | olive   helmet   steel   carbine      tan sleeves                   |
 17 | North Vietnamese regulars     | jungle  | green   pith     jungle  ak           asian gold-star               |
 18 | Viet Cong main force          | jungle  | black   boonie   green   ak           asian scarf sandals           |
 19 | French infantry               | paddies | khaki   slouch   khaki   smg          fair sleeves leggings         |
 20 | French colonial infantry      | paddies | olive   boonie   khaki   rifle        dark sleeves                  | +m8 european
 21 | Foreign Legion paratroopers   | drop    | khaki   beret    emerald smg          fair lizard sleeves           |
 22 | South Vietnamese infantry     | paddies | olive   helmet   steel   m16          asian                         |
 23 | Royal Lao infantry            | jungle  | khaki   beret    maroon  carbine      tan                           |
 24 | Pathet Lao                    | jungle  | green   cap      green   rifle        tan sandals roll              |
 25 | Royal Cambodian infantry      | paddies | khaki   helmet   steel   carbine      tan sleeves                   |
 26 | Khmer Rouge                   | paddies | black   cap      black   ak           tan red-scarf sandals         |
 27 | North Korean commandos        | dusk    | mustard cap      mustard ak           asian spots                   |
 28 | Motor riflemen, 1950s         | plain   | mustard soviet   steel   ppsh         fair boots                    | +ba64 soviet
 29 | Motor riflemen                | plain   | mustard soviet   steel   ak           fair boots star               | +bmp1 soviet
 30 | T-34 formation                | plain   | black   tanker   black   none         fair boots                    | t34 soviet
 31 | T-55 formation                | plain   | black   tanker   black   none         fair boots                    | t55 soviet
 32 | T-62 formation                | winter  | black   tanker   black   none         fair boots                    | t62 soviet
 33 | US Marines, 1960s             | beach   | green   helmet   green   battle_rifle fair cover vest sleeves       |
 34 | US infantry, 1960s            | jungle  | jungle  helmet   green   m16          fair cover sleeves            |
 35 | Australian infantry, 1960s    | jungle  | jungle  boonie   jungle  battle_rifle fair sleeves                  |
 36 | SA-2 battery                  | plain   | mustard soviet   steel   none         asian boots                   | sa2 soviet
 37 | Hawk battery                  | hills   | olive   helmet   steel   none         fair                          | hawk american
 38 | US air cavalry                | paddies | jungle  helmet   green   m16          dark cover sleeves            | +huey american
 39 | Malayan guerrillas            | jungle  | khaki   cap      khaki   rifle        asian star leggings           |
 40 | Soviet air assault troops     | plain   | mustard soviet   steel   ak           fair stripes boots            | +mi8 soviet
 41 | Viet Cong regional force      | paddies | black   conical  straw   rifle        asian sandals                 |
 42 | US paratroopers, 1950s        | drop    | olive   helmet   steel   carbine      fair parachute                |
 43 | US paratroopers, 1960s        | drop    | jungle  helmet   green   m16          fair cover parachute          |
 44 | Soviet paratroopers           | drop    | mustard beret    sky     ak           fair stripes boots            |
 45 | South Korean marines          | beach   | green   helmet   khaki   rifle        asian cover leggings          |
 46 | US armour, 1950s              | hills   | olive   tanker   brown   none         fair                          | m46 american
 47 | Centurion regiment            | hills   | brown   beret    black   none         fair leggings                 | centurion british
 48 | Churchill regiment            | winter  | brown   beret    black   none         fair leggings                 | churchill british
 49 | Chieftain regiment            | plain   | black   beret    black   none         fair                          | chieftain british
 50 | Chinese T-34 regiment         | winter  | khaki   fur      brown   none         asian quilted star            | t34 chinese
 51 | Type 59 regiment              | hills   | green   tanker   black   none         asian                         | type59 chinese
 52 | Chinese motorised infantry    | plain   | green   cap      green   ak           asian star                    | +type63 chinese
 53 | Chinese air assault troops    | hills   | green   cap      green   ak           asian star                    | +mi8 chinese
 54 | Nationalist Chinese armour    | plain   | khaki   tanker   brown   none         asian leggings                | m5a1 american
 55 | Chaffee formation             | paddies | khaki   beret    black   none         tan                           | m24 american
 56 | Walker Bulldog formation      | paddies | olive   beret    black   none         asian                         | m41 american
 57 | Anti-communist partisans      | hills   | white   headband slate   carbine      asian sandals roll            |
 58 | Communist partisans           | hills   | slate   cap      brown   rifle        asian armband leggings        |
 59 | North Korean armour           | hills   | mustard tanker   black   none         asian boots                   | t34 soviet
 60 | PT-76 regiment                | jungle  | green   tanker   black   none         asian                         | pt76 chinese
 61 | North Vietnamese armour       | paddies | green   pith     jungle  none         asian gold-star               | t55 chinese
 62 | North Korean assault guns     | winter  | mustard fur      brown   none         asian boots star              | su76 soviet
 63 | North Korean mechanised       | hills   | mustard soviet   steel   ak           asian boots star              | +gaz51 soviet
 64 | Spetsnaz                      | dusk    | green   boonie   green   ak           fair leaf stripes             |
 65 | US Rangers                    | dusk    | olive   cap      olive   carbine      fair                          |
 66 | US Special Forces             | jungle  | green   beret    emerald m16          fair tiger sleeves            |
 67 | US Navy SEALs                 | beach   | green   headband jungle  m16          fair tiger sleeves            | +rubber_boat american
 68 | Australian SAS                | dusk    | green   boonie   green   battle_rifle fair leaf                     |
 69 | British SAS                   | jungle  | jungle  beret    sand    battle_rifle fair sleeves                  |
 70 | Royal Marine commandos        | beach   | khaki   beret    emerald smg          fair lizard leggings          |
 71 | US armour, 1960s              | jungle  | jungle  tanker   steel   none         fair vest sleeves             | m48 american
 72 | Sherman formation, Asia       | hills   | olive   tanker   brown   none         asian                         | sherman american
 73 | South Vietnamese rangers      | paddies | green   beret    maroon  m16          asian leaf                    |
 74 | Japanese armour               | hills   | jungle  tanker   steel   none         asian                         | type74 self-defence
 75 | Australian armour             | jungle  | jungle  beret    black   none         fair sleeves                  | centurion european
 76 | Thai border police            | jungle  | khaki   boonie   khaki   carbine      tan                           |
 77 | Police                        | hills   | navy    peaked   navy    carbine      asian leggings                |
 78 | US armour, 1970s              | plain   | jungle  tanker   steel   none         dark                          | m60 american
 79 | North Korean militia          | plain   | grey    cap      grey    ppsh         asian armband star            |
 80 | Asian special forces          | dusk    | khaki   beret    black   m16          asian spots                   |
 81 | Dutch infantry                | paddies | jungle  helmet   steel   smg          fair sleeves leggings         |
 82 | Greek infantry                | winter  | olive   helmet   steel   rifle        tan leggings                  |
 83 | Malay infantry                | jungle  | jungle  songkok  emerald rifle        tan sleeves                   |
 84 | Rhodesian African Rifles      | jungle  | jungle  slouch   brown   rifle        dark sleeves leggings         |
 85 | Viet Minh                     | jungle  | brown   pith     straw   rifle        asian sandals roll            |
 86 | Singaporean infantry          | beach   | jungle  helmet   steel   m16          asian sleeves                 |
 87 | Soviet heavy armour           | winter  | black   tanker   black   none         fair boots                    | is3 soviet
 88 | Soviet naval infantry         | beach   | black   beret    black   ak           fair stripes boots            |
 89 | SA-6 battery                  | plain   | mustard sidecap  mustard none         fair boots star               | sa6 soviet
 90 | Mongolian cavalry             | plain   | mustard fur      brown   carbine      asian boots greatcoat star    | +horse khaki
 91 | Mongolian infantry            | plain   | mustard soviet   steel   rifle        asian boots greatcoat         |
 92 | Indonesian infantry           | paddies | green   sidecap  green   rifle        tan sleeves                   |
 93 | Indonesian armour, 1940s      | paddies | khaki   sidecap  black   none         tan                           | chi_ha european
 94 | Indonesian marines, 1960s     | beach   | green   beret    maroon  ak           tan spots                     | +pt76 european
 95 | Colombian infantry            | hills   | olive   helmet   steel   rifle        tan vest                      |
 96 | Portuguese infantry           | jungle  | green   cap      green   battle_rifle fair lizard flap              |
 97 | Katyusha brigade              | plain   | mustard sidecap  mustard none         fair boots star               | katyusha soviet
 98 | AMX-13 formation              | paddies | green   beret    black   none         tan                           | amx13 european
 99 | Grad brigade                  | hills   | mustard soviet   steel   none         fair boots                    | grad soviet
100 | West German infantry          | plain   | olive   helmet   steel   battle_rifle fair boots                    |
101 | East German infantry          | plain   | grey    flared   grey    ak           fair boots                    |
102 | Leopard formation             | plain   | olive   beret    black   none         fair                          | leopard1 european
103 | European armoured infantry    | plain   | olive   helmet   steel   battle_rifle fair                          | +m48 european
104 | Japanese holdouts             | jungle  | mustard cap      mustard rifle        asian flap gold-star leggings |
105 | Japanese holdouts' armour     | jungle  | mustard tanker   brown   none         asian leggings                | ha_go japanese
106 | Italian infantry              | hills   | khaki   soviet   steel   rifle        fair plume leggings           |
107 | Allied mechanised infantry    | hills   | olive   helmet   steel   carbine      asian                         | +m8 american
108 | Sherman formation, Europe     | plain   | brown   beret    black   none         fair                          | sherman british
109 | Indonesian para-commandos     | drop    | green   beret    red     ak           tan lizard                    |
110 | Indonesian marines, 1950s     | beach   | green   helmet   steel   smg          tan leggings sleeves          |
111 | East Timorese fighters        | hills   | green   none     green   battle_rifle tan long-hair lizard sleeves  |
112 | Allied armour, 1970s          | hills   | olive   tanker   steel   none         asian                         | m48 self-defence
"""


def parse(row):
    index, title, country, dress, equipment = (cell.strip() for cell in row.split("|"))
    cloth, hat, hat_colour, weapon, skin, *features = dress.split()
    return Formation(
        int(index),
        title,
        country,
        Dress(COLOURS[cloth], hat, COLOURS[hat_colour], weapon, skin, tuple(features)),
        *(equipment.split() or ("", ""))
    )


FORMATIONS = [parse(row) for row in TABLE.strip().splitlines()]
