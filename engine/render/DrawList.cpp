/*
 * Answers lookups on a frame by scanning its commands in drawing order. The results point into
 * `commands`, so adding to or clearing that vector can leave them dangling.
 */
#include "engine/render/DrawList.h"

namespace engine {

const DrawCommand* DrawList::FindByObject(const std::string& path) const {
    for (const DrawCommand& c : commands) {
        if (c.object == path) return &c;
    }
    return nullptr;
}

std::vector<const DrawCommand*> DrawList::FindText(const std::string& needle) const {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& c : commands) {
        if (c.kind == DrawCommand::Kind::Text && c.text.find(needle) != std::string::npos)
            found.push_back(&c);
    }
    return found;
}

}  // namespace engine
