/*
 * Loads a JSON object from a local file as if it came from a server, and answers lookups from it.
 * `FetchAndActivate` waits for the service and reads the file, and `Activate` checks the text and
 * swaps the values in as a whole. Lookups try these values first, then the defaults.
 */
#include "platform/cloud/RemoteConfig.h"

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace Platform {

namespace {

/// Far more than the promotion's setup and the progress group take.
constexpr std::size_t s_MostBytes = 1 << 20;

} // namespace

Task<RemoteConfig::FetchStatus> RemoteConfig::FetchAndActivate() {
    if (!co_await Reach()) {
        co_return FetchStatus::Failure;
    }
    // An absolute path in the setting replaces the data folder, as `/` does for paths.
    const auto file = Application::DataFolder() / Settings::Get().Text("RemoteConfig.File");
    std::optional<std::string> text;
    try {
        text = Files::Read(file, s_MostBytes);
    } catch (const FormatError& damage) {
        Console::Warning(damage.what());
        co_return FetchStatus::Failure;
    }
    // No text counts as an empty object: the fetch succeeds, and earlier remote values give way to
    // the defaults.
    co_return Activate(text.value_or("{}"), file.string());
}

RemoteConfig::FetchStatus RemoteConfig::Activate(std::string_view text, std::string_view file) {
    try {
        Value values = Json::Parse(text);
        if (!values.IsMap()) {
            throw FormatError("expected one JSON object, not " + values.Summary());
        }
        m_Values = std::move(values);
        return FetchStatus::Success;
    } catch (const FormatError& mistake) {
        Console::Warning(Format("{0}: {1}", file, mistake.what()));
        return FetchStatus::Failure;
    }
}

std::string RemoteConfig::Text(std::string_view key) const {
    const Value& value = m_Values.Find(key) ? m_Values[key] : m_Defaults[key];
    return value.IsNull() ? "" : value.IsText() ? value.AsText() : Json::Print(value);
}

std::int64_t RemoteConfig::Integer(std::string_view key) const {
    // Goes through the text, so the number 5 and the text "5" both give 5.
    return ParseInt64(Text(key)).value_or(0);
}

} // namespace Platform
