#pragma once

#include "framework/assets/AssetTable.h"

namespace Dorevi {

/// The game's design assets, for code that knows one only by its name, as a save does.
class DoreviScriptableAssetsLoader final : public Engine::Component, public Zelkra::AssetTable {
public:
    static void Describe(Engine::Class<DoreviScriptableAssetsLoader>& type);
    static Engine::Ref<DoreviScriptableAssetsLoader> Instance() { return *s_Instance; }

private:
    void WhenCreated() override;

    static inline Engine::Global<Engine::Ref<DoreviScriptableAssetsLoader>> s_Instance;
    Zelkra::ScriptableAssetsCollection m_Fractions;
    Zelkra::ScriptableAssetsCollection m_Spells;
    Zelkra::ScriptableAssetsCollection m_Heroes;
    Zelkra::ScriptableAssetsCollection m_Units;
    Zelkra::ScriptableAssetsCollection m_UnitCards;
};

} // namespace Dorevi
