#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

// Reports to the analytics SDK: one start and one user per process, one charge per granted reward.
class AnalyticsMono : public engine::MonoBehaviour {
public:
    // Setting (key, default): the analytics client id, handed to the SDK only.
    static constexpr const char* kClientIdKey = "analytics_client_id";
    static constexpr const char* kClientIdDefault = "SH3LT3R0N1GHT2K6";
    static constexpr const char* kVersion = "1.0.0";

    static AnalyticsMono* Instance();

    void Start() override;
    void OnDestroy() override;

    // One charge record for a granted reward; nothing before the component has started.
    static void AddAD(const std::string& info);
    void SetLevel(int le);
};
