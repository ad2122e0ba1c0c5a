/*
 * Asks fontconfig for the closest font to a family name and reports its file, or whether the
 * family itself was found. Both queries go through MatchFamily, which loads the configuration anew
 * on each call, so a caller that asks often should keep the answer.
 */
#include "engine/backend/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

namespace engine {

namespace {

struct Match {
    std::string file;
    std::string family;
};

Match MatchFamily(const std::string& family) {
    Match result;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern) {
        // Both substitutions must come before the match: they fill in the configured aliases and
        // the defaults that FcFontMatch compares by.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult res = FcResultNoMatch;
        FcPattern* font = FcFontMatch(config, pattern, &res);
        if (font) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file) {
                // The string belongs to the font pattern, so it is copied before the pattern is
                // destroyed.
                result.file = reinterpret_cast<const char*>(file);
            }
            FcChar8* fam = nullptr;
            if (FcPatternGetString(font, FC_FAMILY, 0, &fam) == FcResultMatch && fam) {
                result.family = reinterpret_cast<const char*>(fam);
            }
            FcPatternDestroy(font);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return result;
}

}  // namespace

std::string FontLocator::Find(const std::string& family) {
    return MatchFamily(family).file;
}

bool FontLocator::HasFamily(const std::string& family) {
    Match m = MatchFamily(family);
    // Fontconfig answers an absent family with a substitute, so the name is compared too, ignoring
    // ASCII case.
    return !m.file.empty() && strcasecmp(m.family.c_str(), family.c_str()) == 0;
}

}  // namespace engine
