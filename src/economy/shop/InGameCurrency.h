#pragma once

#include "framework/persistence/values/PersistentValues.h"

// Currencies that are told apart by a shared kind. The game's own are `Zelkra::GameCurrency`.

namespace Engine {
class Sprite;
}

namespace Dorevi {

class InGameCurrencyType final : public Engine::Asset {
public:
    static void Describe(Engine::Class<InGameCurrencyType>& type);

    InGameCurrencyType& WithhParams(std::string name, Engine::Ref<Engine::Sprite> icon);
    std::string GetCaption() const { return AssetName(); }

    Engine::Ref<Engine::Sprite> Icon;
};

class InGameCurrency final : public Zelkra::PersistentInt {
public:
    static void Describe(Engine::Class<InGameCurrency>& type);

    std::string GetCation() const { return AssetName(); }

    Engine::Ref<Engine::Sprite> Icon;
    Engine::Ref<InGameCurrencyType> Type;
    Engine::ClassRef ShopReference; ///< The screen that sells it.
};

struct InGameReward {
    static void Describe(Engine::Class<InGameReward>& type);

    /// "250 Gold".
    std::string GetCaption() const;

    Engine::Ref<InGameCurrencyType> Type;
    int Value = 0;
};

} // namespace Dorevi
