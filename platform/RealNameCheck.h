#pragma once

#include <deque>
#include <functional>
#include <string>

// How the real-name / play-time check is set up.
struct RealNameConfig {
    std::string gameId;
    bool platformLogin = false;
    bool switchAccountButton = false;
};

// The real-name / play-time check. This build has no outside service: each Start reports one code
// on a later frame, on the main thread; a pass unless tests have queued other reports.
class RealNameCheck {
public:
    using Callback = std::function<void(int code, const std::string& errorMsg)>;

    // What the codes mean to the caller.
    static constexpr int kNotVerified = 9002;
    static constexpr int kTimeLimit = 1050;
    static constexpr int kNotAllowed = 1030;
    static constexpr int kPassed = 500;

    // Settings keys and their defaults.
    static constexpr const char* kGameIdSetting = "RealNameGameId";
    static constexpr const char* kDefaultGameId = "s7k2m9q4x1v8n3c6p0";
    static constexpr const char* kUserIdSetting = "RealNameUserId";

    static RealNameCheck& Instance();

    void Init(const RealNameConfig& config, Callback callback);
    // Throws std::runtime_error before Init, or when a test asked for it.
    void Start(const std::string& userId);

    // The game id setting (written with its default on first use).
    static std::string GameId();
    // A random id made once per install and kept in the settings.
    static std::string InstallUserId();

    // For tests: the next starts report these, in order; then passes again.
    void QueueReport(int code, const std::string& message) { queued_.push_back({code, message}); }
    // For tests: the next Start throws with this message.
    void ThrowOnNextStart(const std::string& message) { throwMessage_ = message; }
    int starts() const { return starts_; }
    const std::string& lastUserId() const { return lastUserId_; }
    const RealNameConfig& config() const { return config_; }

private:
    struct Report {
        int code;
        std::string message;
    };
    void Deliver(Report report, int startFrame);

    RealNameConfig config_;
    Callback callback_;
    bool initialised_ = false;
    std::deque<Report> queued_;
    std::string throwMessage_;
    int starts_ = 0;
    std::string lastUserId_;
};
