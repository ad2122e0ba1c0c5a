#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/HandlerEvent.h"

// The handler list of one event, in registration order, without duplicates.
class EventBase {
public:
    void AddEvent(const HandlerEvent& handle);
    // Removes the first equal handler; returns how many are left (0 for a null
    // handler or when no list was made yet).
    int DelEvent(const HandlerEvent& handle);
    // Calls every handler in order; handlers added during the run are called too.
    void Execute(const std::any& param);

    int Count() const { return m_HandlerStore ? static_cast<int>(m_HandlerStore->size()) : 0; }

private:
    std::unique_ptr<std::vector<HandlerEvent>> m_HandlerStore;
};
