#pragma once

#include "engine/data/Value.h"
#include "platform/RemoteService.h"

namespace Platform {

/// Values that can change without a new version of the game: the JSON object in the file of the setting
/// "RemoteConfig.File", which is looked for from the data folder. Without the file there are no values.
class RemoteConfig final : public RemoteService {
public:
    enum class FetchStatus { Success, Failure };

    static RemoteConfig& Get() { return Engine::Runtime::Get<RemoteConfig>(); }

    Engine::Task<FetchStatus> FetchAndActivate();
    /// Takes the values of the text of `file`. Anything but one JSON object is a warning, and keeps those it had.
    FetchStatus Activate(std::string_view text, std::string_view file);

    /// What a key gives while the remote side has no value for it.
    void SetDefault(std::string_view key, Engine::Value value) { m_Defaults.Set(key, std::move(value)); }
    /// Empty for an unknown key. A list or an object comes as its JSON text.
    std::string Text(std::string_view key) const;
    /// 0 for anything but a whole number.
    std::int64_t Integer(std::string_view key) const;

private:
    Engine::Value m_Values = Engine::Value::Map();
    Engine::Value m_Defaults = Engine::Value::Map();
};

} // namespace Platform
