/*
 * Keeps the handlers of one event in a vector made on the first AddEvent and calls them with a
 * shared parameter. Adding and removing both compare with HandlerEvent's ==, so a handler is
 * removed by passing an equal one.
 */
#include "core/EventBase.h"

#include <algorithm>

void EventBase::AddEvent(const HandlerEvent& handle) {
    if (!handle) return;
    if (!m_HandlerStore) m_HandlerStore = std::make_unique<std::vector<HandlerEvent>>();
    if (std::find(m_HandlerStore->begin(), m_HandlerStore->end(), handle) != m_HandlerStore->end()) {
        return;
    }
    m_HandlerStore->push_back(handle);
}

int EventBase::DelEvent(const HandlerEvent& handle) {
    if (!handle || !m_HandlerStore) return 0;
    auto it = std::find(m_HandlerStore->begin(), m_HandlerStore->end(), handle);
    if (it != m_HandlerStore->end()) m_HandlerStore->erase(it);
    return static_cast<int>(m_HandlerStore->size());
}

void EventBase::Execute(const std::any& param) {
    if (!m_HandlerStore) return;
    // Goes by index and reads the size afresh, since a handler that adds another may reallocate
    // the vector and invalidate iterators.
    for (std::size_t i = 0; i < m_HandlerStore->size(); ++i) {
        HandlerEvent handler = (*m_HandlerStore)[i];  // the list may change inside the call
        handler(param);
    }
}
