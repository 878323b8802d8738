#pragma once

#include "ui/cards/views/GameCardHeader.h"
#include "ui/cards/views/UpgradePanels.h"

namespace Dorevi {

/// A card that grows when it is tapped, and opens a shelf of actions.
class SelectableCardPrefab : public Engine::Component {
public:
    static void Describe(Engine::Class<SelectableCardPrefab>& type);

    /// The `SlotIndex` of a card that stands in a list.
    static constexpr int NoSlot = -1;
    static constexpr float SelectedScale = 1.15f;

    virtual void Select();
    virtual void Deselect();
    virtual void Click();
    virtual void UseClick() {}
    virtual void InfoClick() { Deselect(); }

    /// Offers to drop the card, or else to use it.
    void SetUseDrop(bool drop);
    /// Moves it over another view, and selects it.
    void LayOver(const Engine::Transform& card);
    /// Deselects it, and moves it out of sight.
    void PutAway();

    bool Selected() const { return m_Selected; }
    int Index() const { return m_Index; }
    int SlotIndex() const { return m_SlotIndex; }
    void SetSlotIndex(int index) { m_SlotIndex = index; }

    /// Empty for a card that cannot be used.
    const Engine::Ref<Engine::Button>& UseButton() const { return m_UseButton; }
    const Engine::Ref<Engine::Button>& InfoButton() const { return m_InfoButton; }
    const Engine::Ref<Engine::Button>& UpgradeButton() const { return m_UpgradeButton; }

    void CheckContent(std::vector<std::string>& problems) const override;

    Engine::Event<Engine::Ref<SelectableCardPrefab>> OnSelected;

protected:
    /// Whether the shelf offers the upgrade in place of the information.
    virtual bool OffersUpgrade() const { return false; }

private:
    void Animate(float scale, float shelfY, float seconds);

    int m_Index = 0; ///< In its list.
    int m_SlotIndex = NoSlot;
    Engine::Ref<Engine::Button> m_UseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::Button> m_DropButton;
    Engine::Ref<Engine::RectTransform> m_Shelf;
    std::vector<Engine::Ref<Engine::RectTransform>> m_MoveOnSelect; ///< They rise by `m_ShelfRise` on selection.
    float m_ShelfRise = 0; ///< Enough to keep the shelf clear of the card's count bar.
    Engine::Ref<Engine::RectTransform> m_Shadow;
    float m_MoveDuration = 0.2f;
    float m_DeselectDuration = 0.1f;
    bool m_Usable = false;
    bool m_Clickable = true;
    bool m_Selected = false;
    Engine::Tween m_Animation;
};

class IRaycaster {
public:
    virtual ~IRaycaster() = default;

    /// Switched off while it is dragged, so that the pointer finds what lies beneath.
    virtual void Raycast(bool turnOn) = 0;
};

/// A selectable card that stands for one item of a list, and can be dragged.
class ListedCardPrefab : public SelectableCardPrefab, public virtual Zelkra::IIdentificable, public virtual IRaycaster {
public:
    static void Describe(Engine::Class<ListedCardPrefab>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    void Raycast(bool turnOn) override;

private:
    Engine::Ref<Engine::Image> m_Raycaster; ///< Its hit area; optional.
    int m_Id = 0;
};

/// The same for an owned unit or spell card.
template <class C>
class CardBasePrefab : public ListedCardPrefab {
public:
    static void Describe(Engine::Class<CardBasePrefab>& type) {
        type.Required("CardDetails", &CardBasePrefab::m_CardDetails)
            .Required("LevelPanel", &CardBasePrefab::m_LevelPanel)
            .Required("CardUpgradeDetail", &CardBasePrefab::m_CardUpgradeDetail);
    }

    void SetCard(std::shared_ptr<C> card) {
        m_Card = std::move(card);
        m_CardDetails->Show(*m_Card, &m_Card->CurrentState());
        m_LevelPanel->Show(*m_Card);
        m_CardUpgradeDetail->Show(*m_Card);
        Deselect();
    }
    const std::shared_ptr<C>& Card() const { return m_Card; }

    void UseClick() override { OnUseClick.Raise(m_Card); }
    void InfoClick() override {
        ListedCardPrefab::InfoClick();
        OnInfoClick.Raise(m_Card);
    }

    Engine::Event<std::shared_ptr<C>> OnUseClick;
    Engine::Event<std::shared_ptr<C>> OnInfoClick;

private:
    bool OffersUpgrade() const override { return m_Card->IsUpgradable(); }

    Engine::Ref<GameCardHeader> m_CardDetails;
    Engine::Ref<UnitLevelPanel> m_LevelPanel;
    Engine::Ref<CardUpgradeDetail> m_CardUpgradeDetail;
    std::shared_ptr<C> m_Card;
};

} // namespace Dorevi
