#pragma once

// A type that releases what it holds when its pool destroys it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
