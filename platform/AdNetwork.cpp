/*
 * Registers itself as the shared component from Start to OnDestroy, with its game id read earlier
 * in Awake; a request for a video only logs an error.
 */
#include "platform/AdNetwork.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "platform/StartedComponent.h"

AdNetwork* AdNetwork::Instance() {
    return StartedComponent<AdNetwork>().get();
}

void AdNetwork::Awake() {
    gameId = engine::Settings::GetString(kGameIdKey, kGameIdDefault);
}

void AdNetwork::Start() {
    StartedComponent<AdNetwork>() = this;
}

void AdNetwork::OnDestroy() {
    // A component that another has replaced leaves the slot alone.
    if (StartedComponent<AdNetwork>().get() == this) StartedComponent<AdNetwork>().reset();
}

void AdNetwork::ShowNetworkADS() {
    engine::Log::Error("AdNetwork.ShowNetworkADS: this build has no second ad network");
}
