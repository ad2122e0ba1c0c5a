#pragma once

#include <filesystem>
#include <string>

#include "tools/art/ArtTokens.h"

// The shared look of every picture: the palette tokens of defs/palette.json and the shapes of the
// defs/*.svg files, pasted into each picture before it is rasterised.
class ArtStyle {
public:
    // Reads <artRoot>/defs; throws naming the file that cannot be read.
    static ArtStyle Load(const std::filesystem::path& artRoot);

    const ArtTokens& Tokens() const { return tokens_; }
    const std::string& Defs() const { return defs_; }

    // The picture with its tokens replaced and the shared shapes as a <defs> right after the opening
    // <svg> tag; throws naming `where` when the text has no <svg> element or an unknown token.
    std::string Expand(const std::string& svg, const std::string& where) const;

    // The nine-slice border declared on the root element as data-border="left top right bottom";
    // all zero when there is none. Throws naming `where` when it is malformed.
    struct Border {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    static Border ReadBorder(const std::string& svg, const std::string& where);
    // The atlas page declared on the root element as data-page="name" (letters, digits, '_');
    // empty when there is none. Throws naming `where` when it is malformed.
    static std::string ReadPage(const std::string& svg, const std::string& where);

private:
    ArtTokens tokens_;
    std::string defs_;
};
