/*
 * Gathers events as lines of JSON in memory and appends them to the service's file once a frame.
 * LogEvent and SendEvent only shape their arguments; Collect adds the shared entries and queues
 * the line, and EndFrame writes the queue.
 */
#include "platform/Analytics.h"

#include <fstream>

using namespace Engine;

namespace Platform {

std::filesystem::path EventCollector::File() const {
    return Application::DataFolder() / m_FileName;
}

void EventCollector::Collect(const std::string& event, Value parameters, Value line) {
    // While the condition is Hanging, EndFrame keeps the text, so it can grow over many frames.
    // Once it is past MaxFileBytes, new events are dropped.
    if (GetCondition() == Condition::Failing || m_Unwritten.size() > MaxFileBytes) {
        return;
    }
    line.Set("time", Time::UtcNow().ToString());
    line.Set("user", m_UserId);
    line.Set("event", event);
    line.Set("parameters", std::move(parameters));
    m_Unwritten += Json::Print(line) + '\n';
}

void EventCollector::EndFrame() {
    if (m_Unwritten.empty() || GetCondition() == Condition::Hanging) {
        return;
    }
    // Events that cannot be written are lost, which must never disturb the game.
    const std::filesystem::path file = File();
    std::error_code failure;
    // A missing file sets `failure` and skips the renaming. With 1,000,000 bytes in the file and
    // 50,000 waiting, the sum passes 1,048,576, so the file is moved aside first.
    if (const auto size = std::filesystem::file_size(file, failure);
        !failure && size + m_Unwritten.size() > MaxFileBytes) {
        std::filesystem::rename(file, file.string() + ".old", failure);
    }
    std::ofstream(file, std::ios::binary | std::ios::app) << std::exchange(m_Unwritten, {});
}

void CloudAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Value map = Value::Map();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { map.Set(parameter.Name, value); }, parameter.Value);
    }
    Collect(name, std::move(map));
}

// Start looks at the key only when it is called, so this has to come first.
void Attribution::Init(std::string appKey, std::string storeAppId) {
    m_AppKey = std::move(appKey);
    m_StoreAppId = std::move(storeAppId);
}

void Attribution::SendEvent(const std::string& name, const Values& values) {
    if (m_Started) {
        Value line;
        line.Set("app", m_StoreAppId);
        line.Set("debug", m_Debug);
        Collect(name, Json::ToValue(values), std::move(line));
    }
}

} // namespace Platform
