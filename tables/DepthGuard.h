#pragma once

namespace Communication {

// Raises a protocol's recursion depth for one scope and lowers it again, also when the scope throws.
template <class Protocol>
class DepthGuard {
public:
    explicit DepthGuard(Protocol& protocol) : protocol_(protocol) { protocol_.IncrementRecursionDepth(); }
    ~DepthGuard() { protocol_.DecrementRecursionDepth(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    Protocol& protocol_;
};

}  // namespace Communication
