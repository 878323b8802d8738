#pragma once

#include "engine/app/Runtime.h"
#include "engine/data/Value.h"

namespace Platform {

/// Addresses, secrets and account names: what an installation may change without touching the content.
///
/// `content/settings.json` lists every setting with its default. The file of `--settings`, or else `settings.json` in
/// the data folder, overrides some of them. Both are one flat JSON object.
class Settings final : public Engine::Module {
public:
    /// Throws if the file of `--settings` cannot be read. Every other mistake is a warning, and leaves the default.
    Settings();
    static Settings& Get() { return Engine::Runtime::Get<Settings>(); }

    /// These throw for a key that `content/settings.json` does not list.
    std::string Text(std::string_view key) const { return Lookup(key).AsText(); }
    double Number(std::string_view key) const { return Lookup(key).AsDouble(); }
    /// Changes a setting until the game quits.
    void Override(std::string_view key, Engine::Value value);

    /// The settings with those of the text of `file` taken in. Throws `FormatError` for a text that is no JSON object;
    /// a setting that is unknown or of the wrong kind is a warning, and keeps its value.
    static Engine::Value WithOverrides(const Engine::Value& settings, std::string_view text, std::string_view file);
    /// Every setting, as `content/settings.json` and the overrides give it.
    const Engine::Value& Values() const { return m_Values; }

private:
    void TakeOverrides(const std::filesystem::path& file);
    const Engine::Value& Lookup(std::string_view key) const;

    Engine::Value m_Values;
};

} // namespace Platform
