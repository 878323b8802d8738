#pragma once

#include "services/analytics/AnalyticsValue.h"
#include "services/cloud/FirebaseInitialisation.h"

// A way to the cloud's analytics for code that runs before the game's services do. The game's own events go through
// `AnalyticsWrapper` instead.

namespace Dorevi {

struct LogParameter {
    std::string Name;
    AnalyticsValue Value;
};

struct EventRecord {
    std::string EventName;
    std::vector<LogParameter> Parameters;
};

class ICloudAnalyticsBridge {
public:
    virtual ~ICloudAnalyticsBridge() = default;

    virtual void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters = {}) = 0;
};

/// Keeps numbers as numbers, makes a bool 0 or 1, and skips null values.
class CloudAnalyticsBridge final : public virtual ICloudAnalyticsBridge {
public:
    void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters = {}) override;
    void LogEvent(const std::string& eventName, std::string parameterName, AnalyticsValue value) {
        LogEvent(eventName, {{std::move(parameterName), std::move(value)}});
    }
};

/// Holds events back until the cloud is ready.
class CloudAnalyticsService : public Engine::Object, public virtual Zelkra::IFirebaseService {
public:
    void LogEvent(EventRecord record);
    void OnFirebaseInitialised() override;

private:
    virtual ICloudAnalyticsBridge& Bridge() const = 0;

    std::vector<EventRecord> m_EventCashe;
    bool m_Initialised = false;
};

class CloudAnalyticsServiceImpl final : public CloudAnalyticsService {
public:
    explicit CloudAnalyticsServiceImpl(std::shared_ptr<ICloudAnalyticsBridge> bridge) : m_Bridge(std::move(bridge)) {}

private:
    ICloudAnalyticsBridge& Bridge() const override { return *m_Bridge; }

    std::shared_ptr<ICloudAnalyticsBridge> m_Bridge;
};

} // namespace Dorevi
