#pragma once

#include "framework/core/text/TextReference.h"

namespace Zelkra {

/// Content writes `{Key: Morale, Value: ...}`, or the key alone where content/text has the text.
struct TextKeyResource {
    std::string Key;
    std::string Value;

    static void Describe(Engine::Class<TextKeyResource>& type);
    void ReadShorthand(const Engine::Value& data) { Key = data.AsText(); }
};

/// Reads the term "<asset name>/<key>", and falls back on a text of its own.
class LocalizationTextResource : public TextResource {
public:
    static void Describe(Engine::Class<LocalizationTextResource>& type);

    std::string GetByKey(std::string_view key) const override;
    const std::vector<TextKeyResource>& Texts() const { return m_Texts; }

    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    std::string DefaultText(std::string_view key) const;

private:
    std::vector<TextKeyResource> m_Texts;
};

/// The hints of the loading screen.
class HintsTextResource final : public LocalizationTextResource {
public:
    /// Empty, and logged, for an index outside `Texts`.
    std::string GetByIndex(int index) const;
};

/// Has its own texts only, whatever the language.
class HeroStatsDescriptions final : public LocalizationTextResource {
public:
    std::string GetByKey(std::string_view key) const override { return DefaultText(key); }
};

} // namespace Zelkra
