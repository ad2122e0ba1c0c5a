/*
 * Advances a buff's two clocks, ticking before expiry, so an update that reaches both runs the
 * tick first and then the removal.
 */
#include "world/BuffBase.h"

BuffBase::BuffBase(int32_t /*id*/) {}

void BuffBase::Update(float time) {
    if (BuffTickTime != -1.0f) {
        currentBuffTickTime += time;
        if (BuffTickTime < currentBuffTickTime) {
            currentBuffTickTime -= BuffTickTime;
            TickBuffLogic();
        }
    }
    if (BuffTime != -1.0f) {
        currentBuffTime += time;
        if (BuffTime <= currentBuffTime) RemoveBuffLogic();
    }
}
