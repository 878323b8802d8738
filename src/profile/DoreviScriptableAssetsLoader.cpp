/*
 * Hands five collections of design assets to the engine for filling, then feeds them into the
 * asset table and makes the loader available through `Instance()`. A loader created later takes
 * the place of the earlier one there.
 */
#include "profile/DoreviScriptableAssetsLoader.h"

using namespace Engine;

namespace Dorevi {

void DoreviScriptableAssetsLoader::Describe(Class<DoreviScriptableAssetsLoader>& type) {
    type.Field("Fractions", &DoreviScriptableAssetsLoader::m_Fractions)
        .Field("Spells", &DoreviScriptableAssetsLoader::m_Spells)
        .Field("Heroes", &DoreviScriptableAssetsLoader::m_Heroes)
        .Field("Units", &DoreviScriptableAssetsLoader::m_Units)
        .Field("UnitCards", &DoreviScriptableAssetsLoader::m_UnitCards);
}
ENGINE_CLASS(DoreviScriptableAssetsLoader, Component);

void DoreviScriptableAssetsLoader::WhenCreated() {
    *s_Instance = this;
    // A new collection must join this list as well as `Describe`, or its assets never reach the
    // table.
    for (const auto* collection : {&m_Fractions, &m_Spells, &m_Heroes, &m_Units, &m_UnitCards}) {
        AddAssets(*collection);
    }
}

} // namespace Dorevi
