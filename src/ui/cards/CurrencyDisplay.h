#pragma once

#include "framework/core/Identity.h"
#include "framework/currencies/CurrencyChange.h"
#include "ui/cards/views/Elements.h"

namespace Zelkra {
class IEventAggregator;
class TextAditionAnimationScript;
} // namespace Zelkra

namespace Dorevi {

/// The amount of one currency, which follows the changes that are asked for on the bus.
class CurrencyDisplay final : public Engine::Component {
public:
    static void Describe(Engine::Class<CurrencyDisplay>& type);

    static inline Engine::StaticEvent<Engine::Ref<Zelkra::GameCurrency>> OnCurrencyPlusClicked;

    void ChangeCurrency(const ChangeGameCurrencyEvent& evt);
    /// Counts a moment later, when the stored amount holds the change.
    void ChangeStat(int value);
    void PlusClick();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Engine::Ref<Zelkra::GameCurrency> m_Stat;
    Engine::Ref<Zelkra::TextAditionAnimationScript> m_StatCount;
    Engine::Ref<Engine::Image> m_StatIcon;
    Zelkra::ClassTypeReference m_ShopReference; ///< The screen that the plus button opens, if any.
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
