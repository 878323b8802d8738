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
    /// Adds a gain, or takes a loss, and saves. The amount stays from 0 to the largest `int`, whatever the change.
    void Add(std::int64_t change);

    Engine::Event<InsuficcientCurencyArgs> OnInsuficientCurency;

protected:
    /// A stored amount below 0 or beyond an `int` is brought into range, with a warning.
    std::optional<int> ReadStoredText(const std::string& text) override;

private:
    Engine::Ref<Engine::Sprite> m_Icon;
};

} // namespace Zelkra
