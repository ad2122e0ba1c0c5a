#pragma once

#include <string>
#include <vector>

// The analytics SDK on a machine without one: it keeps what the game reports, in order.
class AnalyticsRecorder {
public:
    struct Charge {
        std::string orderId;
        std::string product;
        int amount = 0;
        std::string currency;
        std::string payment;
    };

    static AnalyticsRecorder& Instance();

    bool logOn = true;
    int starts = 0;
    std::string channel;
    std::string version;
    std::string user;
    int level = 0;
    std::vector<Charge> charges;

    void SetLog(bool on) { logOn = on; }
    // The client id is held by the SDK only: it is neither kept nor logged here.
    void Start(const std::string& clientId, const std::string& channelName, const std::string& appVersion);
    void SetUser(const std::string& id) { user = id; }
    void SetLevel(int le) { level = le; }
    void ChargeSuccess(const Charge& charge) { charges.push_back(charge); }
    void Clear() { *this = AnalyticsRecorder(); }
};
