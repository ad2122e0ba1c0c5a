/*
 * Passes the game's ad and level reports on to AnalyticsRecorder. Start sets up the recorder and
 * puts the component in its StartedComponent slot; AddAD and SetLevel do nothing while that slot
 * is empty.
 */
#include "platform/AnalyticsMono.h"

#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/DeviceId.h"
#include "platform/StartedComponent.h"

AnalyticsMono* AnalyticsMono::Instance() {
    return StartedComponent<AnalyticsMono>().get();
}

void AnalyticsMono::Start() {
    AnalyticsRecorder& sdk = AnalyticsRecorder::Instance();
    sdk.SetLog(false);
    StartedComponent<AnalyticsMono>() = this;
    sdk.Start(engine::Settings::GetString(kClientIdKey, kClientIdDefault), "all", kVersion);
    sdk.SetUser(DeviceId::Get());
}

void AnalyticsMono::OnDestroy() {
    // Clears the slot only if it still holds this component, so a newer one stays in place.
    if (StartedComponent<AnalyticsMono>().get() == this) StartedComponent<AnalyticsMono>().reset();
}

void AnalyticsMono::AddAD(const std::string& info) {
    if (Instance() == nullptr) return;
    AnalyticsRecorder::Charge c;
    // Whole seconds followed by the device id: 12.7 s gives 12 and then the id.
    c.orderId =
        std::to_string(static_cast<long long>(engine::Time::realtimeSinceStartup())) + DeviceId::Get();
    c.product = "ad";
    c.amount = 100;
    c.currency = "CNY";
    c.payment = info;
    AnalyticsRecorder::Instance().ChargeSuccess(c);
}

void AnalyticsMono::SetLevel(int le) {
    if (Instance() != nullptr) AnalyticsRecorder::Instance().SetLevel(le);
}
