#pragma once

#include "platform/RemoteService.h"

namespace Platform {

/// A service that collects events. This kind sends nothing anywhere: it adds a line of JSON for each to a file in the
/// data folder. A full file becomes `NAME.old`, in place of the one before.
class EventCollector : public RemoteService {
public:
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

    std::filesystem::path File() const;
    void SetUserId(std::string id) { m_UserId = std::move(id); }

    void EndFrame() override;

protected:
    explicit EventCollector(std::string fileName) : m_FileName(std::move(fileName)) {}

    /// `line` is a map with what else the service knows.
    void Collect(const std::string& event, Engine::Value parameters, Engine::Value line = {});

private:
    std::string m_FileName;
    std::string m_UserId;
    std::string m_Unwritten;
};

/// Learns how the game is played, in `analytics.jsonl`.
class CloudAnalytics final : public EventCollector {
public:
    struct Parameter {
        std::string Name;
        std::variant<std::int64_t, double, std::string> Value;
    };

    CloudAnalytics() : EventCollector("analytics.jsonl") {}

    static CloudAnalytics& Get() { return Engine::Runtime::Get<CloudAnalytics>(); }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
};

/// Learns which advertisement brought which player, in `attribution.jsonl`. It ignores events until it is started.
class Attribution final : public EventCollector {
public:
    using Values = Engine::OrderedMap<std::string, std::string>;

    Attribution() : EventCollector("attribution.jsonl") {}

    static Attribution& Get() { return Engine::Runtime::Get<Attribution>(); }

    void SetDebug(bool debug) { m_Debug = debug; }
    void Init(std::string appKey, std::string storeAppId);
    /// Does nothing without a key.
    void Start() { m_Started = !m_AppKey.empty(); }
    void SendEvent(const std::string& name, const Values& values);

private:
    std::string m_AppKey;
    std::string m_StoreAppId;
    bool m_Debug = false;
    bool m_Started = false;
};

} // namespace Platform
