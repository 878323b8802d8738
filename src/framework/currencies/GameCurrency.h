#pragma once

#include "framework/currencies/CurrencyChange.h"
#include "framework/persistence/values/PersistentValues.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

/// An amount that the player owns. It works once the persistence installer lists it.
class GameCurrency : public PersistentInt {
public:
    static void Describe(Engine::Class<GameCurrency>& type);

    const Engine::Ref<Engine::Sprite>& Icon() const { return m_Icon; }
    virtual std::string GetCaption() const { return AssetName(); }

    /// Raises `OnInsuficientCurency` if the amount falls short. It never pays: the caller lowers the value.
    bool HasEnought(int transactionValue, std::string checkSource);

    Engine::Event<InsuficcientCurencyArgs> OnInsuficientCurency;

private:
    Engine::Ref<Engine::Sprite> m_Icon;
};

} // namespace Zelkra
