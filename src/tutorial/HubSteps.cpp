// The steps of the hub, the navigation bar, the card popup and the popup before a fight. Only content names these
// classes.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/Tutorial.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/details/HeroArmyUnitInfoPanel.h"
#include "ui/cards/details/HeroDetails.h"
#include "ui/cards/details/HeroStatsPanel.h"
#include "ui/cards/slots/HeroArmyCardsPanel.h"
#include "ui/cards/views/UpgradePanels.h"
#include "ui/popups/fight/PreFightPopup.h"
#include "ui/rewards/DoreviChestSlotPanel.h"
#include "ui/screens/NavigationPanel.h"
#include "ui/screens/hub/BattleScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// Completes before it passes the tap on, so that the view which opens can start the next tutorial.
template <class View>
class ButtonStep : public TutorialStep<View> {
protected:
    virtual Ref<Component> GetButton() const = 0;

    void StartStep() override { this->Highlight(GetButton()); }

private:
    void OnTargetClick() override {
        this->Complete();
        this->ClickOn(*GetButton());
    }
};

// The hub

class BattleButtonGuideTutorialStep final : public ButtonStep<BattleScreen> {
    Ref<Component> GetButton() const override { return TriggerScreen().BattleButton(); }
};
ENGINE_CLASS(BattleButtonGuideTutorialStep, TutorialStepBase);

/// The chest in the first slot.
class ChestClickTutorialStep final : public ButtonStep<BattleScreen> {
    Ref<DoreviChestSlot> Slot() const { return TriggerScreen().ChestSlots()->GetSlot(0); }
    Ref<Component> GetButton() const override { return Slot(); }

    void StartStep() override {
        constexpr float SlotSettles = 0.15f;
        Then(m_OnBoarding->WaitSeconds(SlotSettles), [this] { Highlight(Slot()->Filled() ? Slot() : nullptr); });
    }
    void SetDescription(const Transform&) override {
        ButtonStep::SetDescription(*TriggerScreen().ChestSlots()->GetTransform());
    }
};
ENGINE_CLASS(ChestClickTutorialStep, TutorialStepBase);

/// Stays on that chest while it unlocks, which had better be quick. A tap does not hurry it.
class WaitForChest final : public TutorialStep<BattleScreen> {
    void StartStep() override {
        // The step before passes its tap on only after this one has started.
        Then(m_OnBoarding->WaitFrames(), [this] { Watch(); });
    }
    void Watch() {
        const Ref<DoreviChestSlot> slot = TriggerScreen().ChestSlots()->GetSlot(0);
        if (slot->Active()) {
            Highlight(slot);
        }
        When([slot] { return !slot->Active(); }, [this] { Complete(); });
    }
    void OnTargetClick() override {}
};
ENGINE_CLASS(WaitForChest, TutorialStepBase);

// The navigation bar

template <int Tab>
class NavigationStep : public ButtonStep<ScreenView> {
    Ref<Component> GetButton() const override {
        return GetService<INavigationTabService>()->GetNavigators().at(Tab).Button;
    }
};

class ShopNavigationTutorialStep final : public NavigationStep<0> {};
ENGINE_CLASS(ShopNavigationTutorialStep, TutorialStepBase);

class CardsButonTutorialStep final : public NavigationStep<1> {};
ENGINE_CLASS(CardsButonTutorialStep, TutorialStepBase);

class BattleNavigationTutorialStep final : public NavigationStep<2> {};
ENGINE_CLASS(BattleNavigationTutorialStep, TutorialStepBase);

class LeagueNavigationTutorialStep final : public NavigationStep<3> {};
ENGINE_CLASS(LeagueNavigationTutorialStep, TutorialStepBase);

class MapNavigationTutorialStep final : public NavigationStep<4> {};
ENGINE_CLASS(MapNavigationTutorialStep, TutorialStepBase);

// The card popup

namespace {

Ref<Button> UpgradeButtonOf(const CardInfoPopup& popup) {
    return popup.CardDetailPanel()->UnitDetails()->UpgradeDetails()->UpgradeButton();
}

} // namespace

/// At the positions 1 to 5 of its tutorial, the hero's stat of that number; elsewhere all five. A tap on a plus that
/// it shows spends that point as well, as the lesson asks.
class SelectHeroStatsTutorialStep final : public TutorialStep<CardInfoPopup> {
    Ref<HeroLevelUpStatsPanel> Panel() const {
        return TriggerScreen().CardDetailPanel()->HeroDetails()->LevelUpStats();
    }
    void StartStep() override {
        constexpr int Stats = 5;
        const int position = Tutorial()->LastStep();
        if (position >= 1 && position <= Stats) {
            Highlight(Panel()->StatText(position));
        } else {
            Highlight(Panel());
        }
    }
    void OnTargetClick() override {
        const Vector2 finger = Input::PointerPosition();
        const auto buttons = Panel()->StatModificationPanel()->Buttons();
        const auto* pressed = FindIf(buttons, [&](const Ref<Button>& button) {
            return button->IsActiveAndEnabled() && button->AcceptsInput() &&
                   button->TouchAreaContains(ScreenToLocal(*button->GetTransform(), finger));
        });
        Complete();
        if (pressed) {
            ClickOn(**pressed);
        }
    }
};
ENGINE_CLASS(SelectHeroStatsTutorialStep, TutorialStepBase);

class UnitInfoUpgradeTutorialStep final : public ButtonStep<CardInfoPopup> {
    Ref<Component> GetButton() const override { return UpgradeButtonOf(TriggerScreen()); }
};
ENGINE_CLASS(UnitInfoUpgradeTutorialStep, TutorialStepBase);

/// The hole has the shape of the button's first picture below its own. A relative description counts from the upgrade
/// button.
class UnitInfoCloseTutorialStep final : public ButtonStep<CardInfoPopup> {
    Ref<Component> GetButton() const override { return TriggerScreen().CloseButton(); }
    void SetTarget(Ref<RectTransform> target) override {
        ButtonStep::SetTarget(target);
        const std::vector<Ref<Image>> images = target->GetComponentsInChildren<Image>();
        if (images.size() > 1) {
            m_OnBoarding->SetTarget(target, images[1]->GetSprite());
        }
    }
    void SetDescription(const Transform&) override {
        ButtonStep::SetDescription(*UpgradeButtonOf(TriggerScreen())->GetTransform());
    }
};
ENGINE_CLASS(UnitInfoCloseTutorialStep, TutorialStepBase);

// Before a fight

/// At the position 2 of its tutorial, the bar of the healing; elsewhere the army.
class PreFightTutorialStep final : public TutorialStep<PreFightPopup> {
    void StartStep() override {
        if (Tutorial()->LastStep() == 2) {
            Highlight(TriggerScreen().FulleHealedFill());
        } else {
            Highlight(TriggerScreen().HeroArmy());
        }
    }
};
ENGINE_CLASS(PreFightTutorialStep, TutorialStepBase);

} // namespace Dorevi
