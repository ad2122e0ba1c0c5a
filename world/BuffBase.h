#pragma once

#include <cstdint>

#include "tables/BuffConfig.h"
#include "world/EBuffType.h"

// A timed buff with periodic ticks, in seconds (single precision). A time of -1 means it never ends; a
// tick time of -1 means no ticks. Subclasses fill the hooks.
class BuffBase {
public:
    // The id is not kept.
    explicit BuffBase(int32_t id);
    virtual ~BuffBase() = default;

    int32_t BuffID = 0;
    BuffConfig buffConfig;
    EBuffType BuffType = EBuffType::EBuffType_Null;
    float BuffTime = 0;
    float currentBuffTime = 0;
    float BuffTickTime = 0;
    float currentBuffTickTime = 0;
    int32_t Priority = 0;

    // Restarts the duration; the tick phase is kept.
    void ReInit() { currentBuffTime = 0; }

    // At most one tick per update; an expired buff runs RemoveBuffLogic on every update until dropped.
    virtual void Update(float time);
    virtual void TickBuffLogic() {}
    virtual void addBuffLogic() {}
    virtual void RemoveBuffLogic() {}
};
