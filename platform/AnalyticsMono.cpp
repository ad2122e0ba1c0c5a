#include "platform/AnalyticsMono.h"

#include "core/ProcessInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"
#include "platform/AnalyticsRecorder.h"
#include "platform/DeviceId.h"

namespace {

engine::Ref<AnalyticsMono>& Current() {
    return ProcessInstance<engine::Ref<AnalyticsMono>>::Get([] { return new engine::Ref<AnalyticsMono>(); });
}

}  // namespace

AnalyticsMono* AnalyticsMono::Instance() {
    return Current().get();
}

void AnalyticsMono::Start() {
    AnalyticsRecorder& sdk = AnalyticsRecorder::Instance();
    sdk.SetLog(false);
    Current() = this;
    sdk.Start(engine::Settings::GetString(kClientIdKey, kClientIdDefault), "all", kVersion);
    sdk.SetUser(DeviceId::Get());
}

void AnalyticsMono::OnDestroy() {
    if (Current().get() == this) Current().reset();
}

void AnalyticsMono::AddAD(const std::string& info) {
    if (Instance() == nullptr) return;
    AnalyticsRecorder::Charge c;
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
