#pragma once

#include "framework/components/labels/AdditionLabels.h"
#include "framework/currencies/CurrencyChange.h"

namespace Engine {
class Image;
}

namespace Zelkra {

/// The counter of one currency: its icon, its amount and a plus button. It follows the currency while it is enabled.
class GameCurrencyDisplay : public Engine::Component {
public:
    static void Describe(Engine::Class<GameCurrencyDisplay>& type);

    static inline Engine::StaticEvent<Engine::Ref<GameCurrencyDisplay>, Engine::Ref<GameCurrency>>
        OnCurrencyPlusClicked;

    const Engine::Ref<GameCurrency>& Stat() const { return m_Stat; }
    const Engine::Ref<Engine::Image>& StatIcon() const { return m_StatIcon; }

    void ChangeCurrency(const CurrencyChange& change);
    /// After a moment, shows that change and settles on the stored amount.
    void ChangeStat(int value);
    void PlusClick();

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Engine::Ref<GameCurrency> m_Stat;
    Engine::Ref<TextAditionAnimationScript> m_StatCount;
    Engine::Ref<Engine::Image> m_StatIcon;
    Engine::Ref<CurrencyValueChangedEvent> m_CurrencyCnageEvent;
};

} // namespace Zelkra
