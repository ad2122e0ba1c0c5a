#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"

// The bridge to the host: the host's messages, the rewarded videos' requests and rewards.
class VelmarInterface : public engine::MonoBehaviour {
public:
    using StringGetBack = std::function<void(const std::string&)>;

    // What a reward reaches above this layer; the flow layer fills them at start-up.
    struct RewardHooks {
        // EventUI.AdBack: the trader's goods.
        std::function<void()> EventUIAdBack;
        // ChoiceLeaderUI.AdBack: true when this video unlocked the leader.
        std::function<bool()> ChoiceLeaderUIAdBack;
        // A green toast.
        std::function<void(const std::string&)> GreenToast;
    };
    static RewardHooks& Hooks();

    // Settings (key, default) of an iOS host SDK; nothing reads them.
    static constexpr const char* kIosAppIdKey = "ios_app_id";
    static constexpr const char* kIosAppIdDefault = "604218";
    static constexpr const char* kIosAppKeyKey = "ios_app_key";
    static constexpr const char* kIosAppKeyDefault = "Sh3lt3rN1ghtK7q";
    // Text id of the "video played" toast.
    static constexpr int kTextPlayed = 439;

    // The component on "AppMain" (found or added there); none, logged, without that object.
    static VelmarInterface* GetInstance();

    std::string ChannelID;
    std::string modelName;
    std::string sdkverseion;
    std::string Operators;
    std::string modelinfo;
    std::string wifimac;
    std::string l3gmac;
    std::string netstate;
    static inline bool isInitSdk = false;
    StringGetBack ChannelBackfuc;
    int movietype = 1;

    void Start() override;
    // Delivers the host's queued messages on the main thread.
    void Update() override;
    void OnDestroy() override;

    void ShowAd(int type);
    // The serial of the last ShowAd: an asker that kept it knows whether a reward is for it.
    int LastAdRequest() const { return adRequest_; }
    void AdSuccessBack();
    void GetSdkEvent(const std::string& data);
    void ToSdkEvent(int type, const std::string& data);
    void GetChannelID(StringGetBack Channelback) { ChannelBackfuc = std::move(Channelback); }
    std::string GetModelName() const { return modelName; }
    void OnApplicationFocus(bool) {}

private:
    int adRequest_ = 0;
};
