#pragma once

// A pooled type that is reset when it goes back to its pool.
class IPooledObjSupporter {
public:
    virtual ~IPooledObjSupporter() = default;
    virtual void Reset() = 0;
};
