/*
 * Translates the game's events into the calls of two platform services, cloud analytics and
 * attribution. Init passes on the user id given at construction, and Track converts the property
 * map into the form that each service takes.
 */
#include "services/analytics/AnalyticsBackends.h"

#include "platform/Analytics.h"
#include "platform/Settings.h"

using namespace Engine;
using Platform::Attribution;
using Platform::CloudAnalytics;

namespace Dorevi {

void CloudAnalyticsBackend::Init(Zelkra::IGameContext&) {
    CloudAnalytics::Get().SetUserId(m_UserId);
}

void CloudAnalyticsBackend::Track(const std::string& eventName, const std::optional<AnalyticsProperties>& properties) {
    std::vector<CloudAnalytics::Parameter> parameters;
    // An event without properties is still sent, with an empty list.
    for (const auto& [name, value] : properties.value_or(AnalyticsProperties())) {
        if (const auto* real = std::get_if<double>(&value)) {
            parameters.push_back({name, *real});
        } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            parameters.push_back({name, *whole});
        } else if (!IsNull(value)) {
            // Reached by values that are neither a double nor a 64-bit integer. A null is left
            // out, name and value alike.
            parameters.push_back({name, TextOf(value)});
        }
    }
    CloudAnalytics::Get().LogEvent(eventName, parameters);
}

AttributionSettings AttributionSettings::OfInstallation() {
    const Platform::Settings& settings = Platform::Settings::Get();
    return {settings.Text("Attribution.AppKey"), settings.Text("Attribution.StoreAppId")};
}

void AttributionBackend::Init(Zelkra::IGameContext&) {
    Attribution& attribution = Attribution::Get();
    // Debug mode, user id and keys are set before Start.
    attribution.SetDebug(Application::IsDebugBuild());
    attribution.SetUserId(m_UserId);
    attribution.Init(m_Settings.AppKey, m_Settings.StoreAppId);
    attribution.Start();
}

void AttributionBackend::Track(const std::string& eventName, const std::optional<AnalyticsProperties>& properties) {
    // An empty map passes this test and the event goes out without values. Only a missing map or
    // an empty name stops it.
    if (!properties || eventName.empty()) {
        return;
    }
    Attribution::Values values;
    for (const auto& [name, value] : *properties) {
        // The text is made once, tested, and then moved into the map.
        if (std::string text = TextOf(value); !name.empty() && !text.empty()) {
            values[name] = std::move(text);
        }
    }
    Attribution::Get().SendEvent(eventName, values);
}

} // namespace Dorevi
