#pragma once

#include <array>
#include <memory>
#include <string>
#include "core/Singleton.h"

class HeroData;

// Rolls new survivors and names the sprite parts of their avatars.
class HeroDataMaker : public Singleton<HeroDataMaker> {
public:
    struct Color {
        float r, g, b, a;
    };

    static const std::array<const char*, 6> HeadStr;
    static const std::array<const char*, 13> EyebrowsStr;
    static const std::array<const char*, 15> MouthStr;
    static const std::array<const char*, 25> EyesStr;
    static const std::array<const char*, 28> HairStr;
    static const std::array<const char*, 28> ArmorStr;
    static const std::array<Color, 10> HairColor;

    // A new survivor, not yet added to the run. An id of 0 is replaced by a free id.
    std::shared_ptr<HeroData> CreateANewHero(int id);

    // Resource paths of the avatar parts; empty for an index outside its table.
    static std::string GetHeadPath(int index);
    static std::string GetHairPath(int index);
    static std::string GetEyesPath(int index);
    static std::string GetEyebrowsPath(int index);
    static std::string GetMouthPath(int index);
    static std::string GetArmorPath(int index);
    // Helmet sprite path of the first owned piece with that item id; empty when none is owned.
    static std::string GetHelmetPath(int id);
    // Colour of the row; row 0 for an index outside the table.
    static Color GetHairColor(int index);

private:
    friend class Singleton<HeroDataMaker>;
    HeroDataMaker() = default;
};
