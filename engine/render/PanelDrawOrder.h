#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A group of widgets as the renderers below it see it: its depth places them among the panels, and
// inside it they are drawn among its widgets by their material's render queue.
class PanelDrawOrder : public Behaviour {
public:
    virtual int PanelDepth() const = 0;
};

}  // namespace engine
