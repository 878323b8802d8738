/*
 * Passes events to the cloud's analytics, holding them in memory until Firebase reports that it is
 * ready. The service queues or forwards each record, and the bridge turns its variant values into
 * the types the platform takes. Events still held when the process ends are lost.
 */
#include "services/analytics/CloudAnalyticsService.h"

#include "framework/logging/Logging.h"
#include "platform/Analytics.h"

using namespace Engine;
using Platform::CloudAnalytics;

namespace Dorevi {
namespace {

const auto s_Log = Zelkra::LoggingConfiguration::GetLogger<CloudAnalyticsService>();

} // namespace

void CloudAnalyticsBridge::LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) {
    std::vector<CloudAnalytics::Parameter> typed;
    for (const LogParameter& parameter : parameters) {
        const auto add = [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                s_Log.Debug("The parameter {0} has no value", parameter.Name);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                typed.push_back({parameter.Name, value.Value});
            } else if constexpr (std::is_integral_v<T>) {
                typed.push_back({parameter.Name, std::int64_t{value}});
            } else {
                typed.push_back({parameter.Name, value});
            }
        };
        std::visit(add, parameter.Value);
    }
    // The event goes out even if all its values were null.
    CloudAnalytics::Get().LogEvent(eventName, typed);
}

void CloudAnalyticsService::LogEvent(EventRecord record) {
    if (m_Initialised) {
        Bridge().LogEvent(record.EventName, record.Parameters);
    } else {
        m_EventCashe.push_back(std::move(record));
    }
}

void CloudAnalyticsService::OnFirebaseInitialised() {
    // Set before the loop, since LogEvent would otherwise put each record back in the queue.
    // Records go out in the order they came.
    m_Initialised = true;
    for (EventRecord& record : std::exchange(m_EventCashe, {})) {
        LogEvent(std::move(record));
    }
    s_Log.Debug("Initialised {0}", TypeName(typeid(*this)));
}

} // namespace Dorevi
