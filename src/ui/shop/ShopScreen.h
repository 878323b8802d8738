#pragma once

#include "framework/screens/IScreenManager.h"
#include "framework/screens/ScreenView.h"

namespace Zelkra {
class GameCurrency;
}

namespace Dorevi {

/// Where currencies, chests and cards are bought.
class ShopScreen : public Zelkra::ScreenView {
public:
    /// Brings the offers of that currency into view.
    virtual void ScrollTo(Engine::Ref<Zelkra::GameCurrency> currency) = 0;

    /// For a player who is short of that currency. A game without a shop stays where it is.
    static void OpenAt(Zelkra::IScreenManager& screens, Engine::Ref<Zelkra::GameCurrency> currency) {
        if (Engine::ClassRef::Of<ShopScreen>()) {
            screens.ShowScreen<ShopScreen>()->ScrollTo(currency);
        }
    }
};

} // namespace Dorevi
