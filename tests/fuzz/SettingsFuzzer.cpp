// The files that an installation may change: the settings file, read as the game starts, when the first byte is even;
// the remote configuration, read as it is fetched, when it is odd. Every setting must keep the kind of its default,
// since the game reads it as that kind.
#include "engine/data/Json.h"
#include "fuzz/Fuzzing.h"
#include "platform/Settings.h"
#include "platform/cloud/RemoteConfig.h"

#include <cstdlib>

using namespace Engine;
using Platform::RemoteConfig;
using Platform::Settings;

namespace {

void ReadSettings(std::string_view text) {
    const Value& defaults = Settings::Get().Values();
    Value settings;
    try {
        settings = Settings::WithOverrides(defaults, text, "settings.json");
    } catch (const FormatError&) {
        return; // The game warns, and keeps the defaults.
    }
    for (const Value& standard : defaults.Items()) {
        const Value* setting = settings.Find(standard.Key());
        if (!setting || (standard.IsNumber() ? !setting->IsNumber() : setting->GetKind() != standard.GetKind())) {
            std::abort();
        }
        (void)(setting->IsNumber() ? Format("{0}", setting->AsDouble()) : setting->IsText() ? setting->AsText() : "");
    }
}

void ReadRemoteConfiguration(std::string_view text) {
    RemoteConfig& config = RemoteConfig::Get();
    if (config.Activate(text, "remote-config.json") == RemoteConfig::FetchStatus::Failure) {
        return;
    }
    (void)config.Integer("ProgressGroup");
    const Value values = Json::Parse(text);
    for (const Value& value : values.Items()) {
        (void)config.Text(value.Key());
        (void)config.Integer(value.Key());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [choice, input] = Fuzzing::Split(data, size);
    if (choice % 2 == 0) {
        ReadSettings(input);
    } else {
        ReadRemoteConfiguration(input);
    }
    return 0;
}
