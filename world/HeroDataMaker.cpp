/*
 * Rolls new survivors and turns their avatar indices into sprite paths and colours. CreateANewHero
 * draws attributes, name and looks, then hands the survivor back without adding it to the run. The
 * part tables serve three uses: their sizes bound the rolls, the same sizes bound the indices
 * HeroData::Load accepts, and their rows supply the file names for the path methods. Saved
 * survivors hold row numbers, so moving or removing a row changes how they look or whether they
 * load.
 */
#include "world/HeroDataMaker.h"

#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/WorldServices.h"

namespace {

// Scales 0 to 255 channels to 0 to 1, with full opacity.
constexpr HeroDataMaker::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

// N is deduced from the table passed in, so the bounds check follows each table's own size.
template <size_t N>
std::string PartPath(const char* folder, const std::array<const char*, N>& table, int index) {
    // Testing for a negative index first means the cast to size_t is made on a non-negative
    // number.
    if (index < 0 || static_cast<size_t>(index) >= N) return std::string();
    return std::string(folder) + table[static_cast<size_t>(index)];
}

// Attribute bonus of the leaders who improve rolled survivors, in single precision.
int LeaderBonus(int v) {
    // The tenth is cut to a whole number before the fixed 3 is added: 45 becomes 45 + 4 + 3 = 52.
    return v + static_cast<int>(static_cast<float>(v) * 0.1f) + 3;
}

}  // namespace

// Repeated rows weight the roll: four of the six are "Head", so that part comes up four times in
// six. Merging the duplicates would change both the odds and the meaning of saved indices.
const std::array<const char*, 6> HeroDataMaker::HeadStr = {"Head", "Head",     "Head",
                                                           "Head", "HeadScar", "PeasantHead"};
const std::array<const char*, 13> HeroDataMaker::EyebrowsStr = {
    "Normal1",        "Normal2",   "Normal3", "Normal4", "Normal5", "Normal6", "VerySurprised",
    "SurprisedBored", "Surprised", "Shy",     "Sad",     "Happy",   "Bored"};
// HeroData's MouseIndex points into this table.
const std::array<const char*, 15> HeroDataMaker::MouthStr = {
    "Normal", "Normal", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Annoyed", "Happy", "Bored"};
// "Female" and "Male" fill three rows each, so together they make up 6 of the 25 chances.
const std::array<const char*, 25> HeroDataMaker::EyesStr = {
    "Female", "Male",   "Female", "Male",    "Female", "Male",  "Eyes1",    "Eyes2",  "Eyes3",
    "Eyes4",  "Eyes5",  "Eyes6",  "Eyes7",   "Eyes8",  "Eyes9", "Eyes10",   "Eyes11", "Eyes12",
    "Eyes13", "Eyes14", "Eyes15", "Annoyed", "Blank",  "Orly",  "SweatDrop"};
const std::array<const char*, 28> HeroDataMaker::HairStr = {
    "Afro",          "AfroSmall",        "AnimeGirl",
    "Army",          "BowlCut",          "Bundle",
    "BuzzCut",       "Clumsy",           "CoolBoy",
    "Dandy",         "FauxHawk",         "FringedUp",
    "Leaky",         "LongHair",         "Mohawk",
    "PushedBack",    "Shaggy",           "ShortHair",
    "ShortPonytail", "SideFringe",       "SideFringeDisheveled",
    "Slicked",       "SlickedTwintales", "SlickedTwintalesDisheveled",
    "Twisty",        "VillageGirl",      "ZombieShabby",
    "ZombieSticks"};
// The names go into the path as written, so a bracketed suffix is part of the file name.
const std::array<const char*, 28> HeroDataMaker::ArmorStr = {"Adventurer",
                                                             "ArmyMan",
                                                             "BlueSoldier",
                                                             "Bomberman",
                                                             "Boombox",
                                                             "CommandoNinja",
                                                             "DeutschenSoldier [Paint]",
                                                             "Executioner [Paint]",
                                                             "Goth",
                                                             "Hunter",
                                                             "Jackal",
                                                             "Medic",
                                                             "Policeman",
                                                             "Rebel",
                                                             "Rebel2",
                                                             "RedSoldier",
                                                             "RiotPolice",
                                                             "Rock",
                                                             "Santa1",
                                                             "Santa2",
                                                             "SantaHelper",
                                                             "Serpent [Paint]",
                                                             "Soldier3",
                                                             "Soldier4",
                                                             "Street",
                                                             "Terminator",
                                                             "Terrorist",
                                                             "UberSoldier [Paint]"};
// Rows 0, 6 and 7 are the same grey, which gives it three chances in ten. Row 0 is also the
// fallback of GetHairColor.
const std::array<HeroDataMaker::Color, 10> HeroDataMaker::HairColor = {
    Rgb(90, 90, 90),    Rgb(255, 255, 255), Rgb(252, 53, 29), Rgb(253, 40, 252), Rgb(183, 253, 51),
    Rgb(255, 100, 150), Rgb(90, 90, 90),    Rgb(90, 90, 90),  Rgb(253, 150, 38), Rgb(239, 121, 122)};

// HP, the health cap, equipment, room and state are left at HeroData's defaults: 100 of 100 HP,
// nothing equipped, room 0 and state 0.
std::shared_ptr<HeroData> HeroDataMaker::CreateANewHero(int id) {
    GameData& run = GameData::Instance();
    if (id == 0) {
        WorldServices::LogError("CreateANewHero id==0");
        // A fixed count + 30 may already be taken; draw a free id instead.
        id = run.CreateAID();
    }
    auto hero = std::make_shared<HeroData>();
    hero->ID = id;
    hero->BodyID = 10;
    hero->Level = 1;
    hero->Exp = 0;

    // The budget for all four attributes, 190 to 214, as the upper bound of Range is exclusive.
    // The first three are rolled and the fourth takes what is left.
    int total = WorldServices::Range(190, 215);
    int lo = 35;
    int hi = 75;
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        int v = WorldServices::Range(lo, hi);
        hero->Att[static_cast<size_t>(i)] = v;
        sum += v;
        int oldLo = lo;
        int oldHi = hi;
        // A high roll lowers the ceiling for the next one and a low roll raises the floor, which
        // spreads the three values. For example, 70 brings hi down to 60; then 40 brings lo up to
        // 45, so the third roll lies between 45 and 59. Even two very high rolls leave 35 to 44,
        // so the range does not run empty.
        if (v > oldHi - 15) hi = oldHi - 15;
        if (v < oldLo + 10) lo = oldLo + 10;
    }
    int a4 = total - sum;
    // The fourth attribute is at least 25, even beyond the budget: a total of 190 with rolls of
    // 74, 59 and 44 leaves 13, which becomes 25.
    if (a4 <= 24) a4 = 25;
    hero->Att[3] = a4;

    // The bonus comes after the fourth attribute is derived, so raising the first three does not
    // shrink it.
    if (run.LaderIndex == 2) {
        for (int i = 0; i < 3; ++i)
            hero->Att[static_cast<size_t>(i)] = LeaderBonus(hero->Att[static_cast<size_t>(i)]);
    }
    // Leader 5 improves only the fourth attribute: 25 becomes 25 + 2 + 3 = 30.
    if (run.LaderIndex == 5) hero->Att[3] = LeaderBonus(hero->Att[3]);

    // Both indices are 2 to 99 and may be equal, since GetName takes a different part from each
    // row.
    hero->NameIndex1 = WorldServices::Range(2, 100);
    hero->NameIndex2 = WorldServices::Range(2, 100);

    // The table size works directly as the exclusive bound, so an added row joins the roll without
    // a change here.
    hero->HeadIndex = WorldServices::Range(0, static_cast<int>(HeadStr.size()));
    hero->EyebrowsIndex = WorldServices::Range(0, static_cast<int>(EyebrowsStr.size()));
    hero->EyesIndex = WorldServices::Range(0, static_cast<int>(EyesStr.size()));
    hero->MouseIndex = WorldServices::Range(0, static_cast<int>(MouthStr.size()));
    hero->HairIndex = WorldServices::Range(0, static_cast<int>(HairStr.size()));
    hero->ArmorIndex = WorldServices::Range(0, static_cast<int>(ArmorStr.size()));
    hero->HairColorIndex = WorldServices::Range(0, static_cast<int>(HairColor.size()));
    return hero;
}

std::string HeroDataMaker::GetHeadPath(int index) {
    return PartPath("hero/BodyParts/Head/", HeadStr, index);
}
std::string HeroDataMaker::GetHairPath(int index) {
    return PartPath("hero/BodyParts/Hair/", HairStr, index);
}
std::string HeroDataMaker::GetEyesPath(int index) {
    return PartPath("hero/BodyParts/Eyes/", EyesStr, index);
}
std::string HeroDataMaker::GetEyebrowsPath(int index) {
    return PartPath("hero/BodyParts/Eyebrows/", EyebrowsStr, index);
}
std::string HeroDataMaker::GetMouthPath(int index) {
    return PartPath("hero/BodyParts/Mouth/", MouthStr, index);
}
std::string HeroDataMaker::GetArmorPath(int index) {
    return PartPath("hero/Equipment/Armor/", ArmorStr, index);
}

// Takes an item id, not a table index like the other path methods, and also gives an empty path
// when the owned piece has no item row.
std::string HeroDataMaker::GetHelmetPath(int id) {
    auto piece = GameData::Instance().GetEquipItem(id);
    if (!piece || !piece->itemConfig) return std::string();
    return "hero/Equipment/Helmet/" + piece->GetStr();
}

// A colour has no empty value to signal a bad index, so the caller gets a usable one instead.
HeroDataMaker::Color HeroDataMaker::GetHairColor(int index) {
    if (index < 0 || static_cast<size_t>(index) >= HairColor.size()) return HairColor[0];
    return HairColor[static_cast<size_t>(index)];
}
