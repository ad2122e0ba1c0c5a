#pragma once

// The rewarded-video bridge. This build has no video service: ShowAd logs that and pays nothing.
class VelmarInterface {
public:
    static VelmarInterface& GetInstance();

    void ShowAd(int type);
};
