#pragma once

#include <any>

#include "core/Delegate.h"

// An event handler: one parameter of any type. Equal handlers (same target and
// function) are registered once.
using HandlerEvent = Delegate<void(const std::any&)>;
