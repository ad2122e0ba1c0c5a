#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

// Holds the game id at a second advertising network. This build has no second network.
class AdNetwork : public engine::MonoBehaviour {
public:
    // Setting (key, default): the other network's game id. Nothing reads it.
    static constexpr const char* kGameIdKey = "ad_network_game_id";
    static constexpr const char* kGameIdDefault = "4178203";

    // The one component, set when it starts.
    static AdNetwork* Instance();

    std::string gameId;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Would show the other network's video; there is none here, which is logged.
    void ShowNetworkADS();
};
