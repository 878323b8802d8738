#pragma once

#include "ui/cards/details/CardDetailPanel.h"

namespace Zelkra {
class IScreenManager;
}

namespace Dorevi {

class CardInfoPopup;
class LockedCardsPanel;

/// A tab of the card management screen. It listens to the card popup only while that shows one of its owned cards.
class CardTabPanel : public Engine::Component,
                     public virtual IInitializableContext,
                     public virtual Zelkra::IStarteable {
public:
    void Initialize(IDoreviGameContext& context) override;
    void OnStart() override { FillCards(); }

    virtual void FillCards() = 0;

protected:
    explicit CardTabPanel(CardDetailType kind) : m_Kind(kind) {}

    /// Opens the popup, which the caller then fills.
    CardInfoPopup& OpenPopup();
    /// Opens it on the owned card at that place in the order of paging; nothing happens if there is none.
    void OpenDetail(int index);
    /// For after an upgrade, which turns paging off.
    void RestorePaging(CardInfoPopup& popup) const;

private:
    virtual int DetailCount() const = 0;
    /// Fills the popup, and subscribes to the changes that it makes to such cards.
    virtual void ShowDetail(CardInfoPopup& popup, int index) = 0;

    void NatigateDetail(NavigateParams request);
    void StopListening();

    CardDetailType m_Kind;
    int m_DetailIndex = 0;
    Engine::Ref<Zelkra::IScreenManager> m_ScreenManager;
};

} // namespace Dorevi
