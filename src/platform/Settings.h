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

private:
    void TakeOverrides(const std::filesystem::path& file);
    const Engine::Value& Lookup(std::string_view key) const;

    Engine::Value m_Values;
};

} // namespace Platform
