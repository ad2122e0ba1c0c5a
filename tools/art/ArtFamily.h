#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/art/ArtStyle.h"

// A family of pictures written from one description (a *.family.json): named parts (SVG fragments
// with {tokens}), members that stack parts as layers, optional colour variants of every member and
// optional actions whose key poses move layers over a number of frames.
//
//   {"size": [w, h], "border": [l, t, r, b], "colours": {...}, "parts": {"blade": "<path .../>"},
//    "under": [layer...], "over": [layer...],
//    "members": [{"name": "knife", "colours": {...}, "layers": [layer...]}],
//    "variants": [{"name": "{member}_red", "colours": {...}}],
//    "actions": {"walk": {"frames": 10, "ease": "sine", "loop": true,
//                "keys": [{"at": 0, "pose": {"leg": {"rotate": -20}}}, {"at": 0.5, ...}]}},
//    "frameName": "{member}_{action}{frame}", "frameStart": 0, "frameStep": 1}
//   (frame f of an action is numbered frameStart + f * frameStep; names may hold folders "a/b/{frame}")
//   layer: {"part": "blade", "id": "blade", "x": 0, "y": 0, "rotate": 0, "scale": 1 | [sx, sy],
//           "pivot": [px, py], "opacity": 1, "colours": {...}}
class ArtFamily {
public:
    struct Picture {
        std::string name;  // output name, without extension
        std::string svg;   // complete, tokens replaced, shared shapes pasted in
    };

    // Every picture of the family, in description order; throws naming `where` on any fault.
    static std::vector<Picture> Expand(const nlohmann::json& description, const ArtStyle& style,
                                       const std::string& where);
};
