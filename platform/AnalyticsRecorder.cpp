/*
 * Keeps one recorder for the process, made through ProcessInstance.
 */
#include "platform/AnalyticsRecorder.h"

#include "core/ProcessInstance.h"

AnalyticsRecorder& AnalyticsRecorder::Instance() {
    return ProcessInstance<AnalyticsRecorder>::Get([] { return new AnalyticsRecorder(); });
}

void AnalyticsRecorder::Start(const std::string& clientId, const std::string& channelName,
                              const std::string& appVersion) {
    // An empty client id counts no start and leaves channel and version as they were.
    if (clientId.empty()) return;
    starts += 1;
    channel = channelName;
    version = appVersion;
}
