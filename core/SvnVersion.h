#pragma once

// The build number.
class SvnVersion {
public:
    static constexpr int SvnVersionID = 18132;
};
