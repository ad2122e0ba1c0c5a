#include "platform/RealNameCheck.h"

#include <stdexcept>
#include <utility>

#include "core/ProcessInstance.h"
#include "core/TimerManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Settings.h"

RealNameCheck& RealNameCheck::Instance() {
    return ProcessInstance<RealNameCheck>::Get([] { return new RealNameCheck(); });
}

void RealNameCheck::Init(const RealNameConfig& config, Callback callback) {
    config_ = config;
    callback_ = std::move(callback);
    initialised_ = true;
}

void RealNameCheck::Start(const std::string& userId) {
    if (!initialised_) throw std::runtime_error("RealNameCheck.Start before Init");
    if (!throwMessage_.empty()) {
        std::string message = std::move(throwMessage_);
        throwMessage_.clear();
        throw std::runtime_error(message);
    }
    ++starts_;
    lastUserId_ = userId;
    Report report{kPassed, "passed"};
    if (!queued_.empty()) {
        report = queued_.front();
        queued_.pop_front();
    }
    Deliver(std::move(report), engine::Time::frameCount());
}

void RealNameCheck::Deliver(Report report, int startFrame) {
    TimerManager::Instance().ScheduleOnce(0, [this, report, startFrame] {
        if (engine::Time::frameCount() <= startFrame) {
            Deliver(report, startFrame);  // never in the frame that started the check
            return;
        }
        Callback callback = callback_;
        if (callback) callback(report.code, report.message);
    });
}

std::string RealNameCheck::GameId() {
    if (!engine::Settings::HasKey(kGameIdSetting))
        engine::Settings::SetString(kGameIdSetting, kDefaultGameId);
    return engine::Settings::GetString(kGameIdSetting, kDefaultGameId);
}

std::string RealNameCheck::InstallUserId() {
    std::string id = engine::Settings::GetString(kUserIdSetting);
    if (!id.empty()) return id;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += kHex[engine::Random::Range(0, 16)];
    engine::Settings::SetString(kUserIdSetting, id);
    return id;
}
