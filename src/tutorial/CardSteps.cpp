// The steps of the card management screen. Only content names these classes.

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/logging/Log.h"
#include "framework/tutorial/OnBoardingGuidePrefab.h"
#include "framework/tutorial/Tutorial.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/cards/UnitType.h"
#include "ui/cards/CardManagmentScreen.h"
#include "ui/cards/management/CardArmyPanel.h"
#include "ui/cards/management/DoreviPanel.h"
#include "ui/cards/management/FightDetailNavigationPanel.h"
#include "ui/cards/management/SpellsPanel.h"
#include "ui/cards/slots/SelectableCards.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// For the lists to be filled and laid out.
constexpr int SettlingFrames = 3;

} // namespace

// Tabs

/// Leads to a tab, unless that is open already.
template <NavigationTab Tab>
class CardTabStep : public TutorialStep<CardManagmentScreen> {
    void StartStep() override {
        const FightDetailNavigationPanel& tabs = *TriggerScreen().CardNavigation();
        Highlight(tabs.ActiveTab() == Tab ? nullptr : tabs.ButtonOf(Tab));
    }
    void OnTargetClick() override {
        TriggerScreen().CardNavigation()->Navigate(Tab);
        Complete();
    }
};

class ArmyNavigationClickTutorialStep final : public CardTabStep<NavigationTab::Army> {};
ENGINE_CLASS(ArmyNavigationClickTutorialStep, TutorialStepBase);

class SpellNavigationClickTutorialStep final : public CardTabStep<NavigationTab::Spells> {};
ENGINE_CLASS(SpellNavigationClickTutorialStep, TutorialStepBase);

class HeroNavigationClickTutorialStep final : public CardTabStep<NavigationTab::Dorevi> {};
ENGINE_CLASS(HeroNavigationClickTutorialStep, TutorialStepBase);

/// Shows nothing, and scrolls the list to the position of its description.
class CardManagmentScrollTo final : public TutorialStep<CardManagmentScreen> {
public:
    void Stop() override {
        m_Scroll.Kill();
        m_OnBoarding->SetAlpha(Tutorial()->Alpha());
        TutorialStep::Stop();
    }

private:
    void StartStep() override {
        m_OnBoarding->SetAlpha(0);
        m_OnBoarding->ShowNextButton(false);
        Then(m_OnBoarding->WaitFrames(SettlingFrames), [this] {
            const Vector2 position = Definition().Description.TargetPosition;
            m_Scroll = Tweens::AnchoredMove(TriggerScreen().Scroller()->GetContent(), position, Seconds);
            // Not the tween's own end, which never comes if the screen scrolls elsewhere meanwhile.
            Then(m_OnBoarding->WaitSeconds(Seconds), [this] {
                m_Scroll.Complete();
                Complete();
            });
        });
    }

    static constexpr float Seconds = 0.2f;
    Tween m_Scroll;
};
ENGINE_CLASS(CardManagmentScrollTo, TutorialStepBase);

// Cards

/// Points at a card, or at one of its buttons: a `T`.
template <class T>
class CardSelectionBase : public TutorialStep<CardManagmentScreen> {
protected:
    virtual Ref<T> GetCardTarget() const = 0;

    Ref<T> m_Target;

private:
    void StartStep() override {
        m_OnBoarding->SetAlpha(Tutorial()->Alpha());
        m_OnBoarding->ShowNextButton(false);
        Log::Debug("Courutine start");
        Then(m_OnBoarding->WaitFrames(SettlingFrames), [this] {
            Log::Debug("Courutine wait");
            Log::Debug("get target");
            m_Target = GetCardTarget();
            Log::Debug("target " + (m_Target ? m_Target->GetSceneObject()->Name() : ""));
            Highlight(m_Target);
            Log::Debug("set target");
            Log::Debug("set description");
        });
    }
};

/// Selects a unit card. Its description may name the unit as `{0}`.
class SelectUnitCardBase : public CardSelectionBase<UnitStackCardPrefab> {
protected:
    CardArmyPanel& Army() const { return *TriggerScreen().ArmyPanel(); }

private:
    std::string GetDescription() const override {
        return Format(CardSelectionBase::GetDescription(), m_Target->StackCard().Stack->UnitTemplate()->Name());
    }
    void OnTargetClick() override {
        // With its slot, if it has one, so that it is not offered for use a second time.
        const Ref<HeroArmyCardSlot> slot = Army().HeroArmy()->GetSlot(m_Target->StackCard());
        Army().SelectCard(m_Target->StackCard(), m_Target, slot ? slot->Index() : SelectableCardPrefab::NoSlot);
        Complete();
    }
};

/// The first ranged card that is not in the army, if there is a slot for it.
class SelectRangedUnitCardTutorialStep final : public SelectUnitCardBase {
    Ref<UnitStackCardPrefab> GetCardTarget() const override {
        const std::vector<ArmyStackCard> cards = GetService<IPlayerArmy>()->GetCardArmy();
        const ArmyStackCard* found = FindIf(cards, [&](const ArmyStackCard& card) {
            return card.Stack->UnitTemplate()->UnitType()->Ranged && !Army().HeroArmy()->GetSlot(card);
        });
        return found && Army().HeroArmy()->HasFreeSlot() ? Army().UnitCards()->GetUnselectedCard(found->Id) : nullptr;
    }
};
ENGINE_CLASS(SelectRangedUnitCardTutorialStep, TutorialStepBase);

/// The first card of the army that can be upgraded.
class SelectUpgradableUnitCardTutorialStep final : public SelectUnitCardBase {
    Ref<UnitStackCardPrefab> GetCardTarget() const override {
        const auto* found = FindIf(Army().HeroArmy()->Slots(), [](const Ref<HeroArmyCardSlot>& slot) {
            return slot->Filled() && slot->FilledCard().Card->IsUpgradable();
        });
        return found ? (*found)->CardFill() : nullptr;
    }
};
ENGINE_CLASS(SelectUpgradableUnitCardTutorialStep, TutorialStepBase);

/// The current hero.
class SelectHeroCardTutorialStep final : public CardSelectionBase<HeroCardPrefab> {
    Ref<HeroCardPrefab> GetCardTarget() const override { return TriggerScreen().DoreviPanel()->PlayerHero(); }
    void SetTarget(Ref<RectTransform> target) override {
        m_OnBoarding->SetOverridenScale(target->Parent()->LocalScale());
        CardSelectionBase::SetTarget(target);
    }
    void OnTargetClick() override {
        m_Target->Click();
        Complete();
    }
};
ENGINE_CLASS(SelectHeroCardTutorialStep, TutorialStepBase);

namespace {

Ref<HeroSpellCardPrefab> FirstSpellCard(const CardManagmentScreen& screen) {
    const auto book = GetService<IPlayerSpellBook>()->GetCardSpellBook();
    return book.empty() ? nullptr : screen.SpellsPanel()->SpellCards()->GetUnselectedCard(book.front()->Id());
}

} // namespace

/// The first spell of the book.
class SpellCardTutorialStep final : public CardSelectionBase<HeroSpellCardPrefab> {
    Ref<HeroSpellCardPrefab> GetCardTarget() const override { return FirstSpellCard(TriggerScreen()); }
    void OnTargetClick() override {
        m_Target->Click();
        Complete();
    }
};
ENGINE_CLASS(SpellCardTutorialStep, TutorialStepBase);

/// The button that uses that spell, where spell cards have one.
class UseSpellCardTutorialStep final : public CardSelectionBase<Button> {
    Ref<Button> GetCardTarget() const override {
        const Ref<HeroSpellCardPrefab> card = FirstSpellCard(TriggerScreen());
        return card ? card->UseButton() : nullptr;
    }
    void OnTargetClick() override {
        FirstSpellCard(TriggerScreen())->UseClick();
        Complete();
    }
};
ENGINE_CLASS(UseSpellCardTutorialStep, TutorialStepBase);

// The buttons of the selected card

class CardButtonStep : public CardSelectionBase<Button> {
    void SetTarget(Ref<RectTransform> target) override {
        m_OnBoarding->SetOverridenScale(Vector3(SelectableCardPrefab::SelectedScale));
        CardSelectionBase::SetTarget(target);
    }
    void OnTargetClick() override {
        const Ref<Button> button = m_Target;
        Complete();
        ClickOn(*button);
    }
};

class HeroCardInfoTutorialStep final : public CardButtonStep {
    Ref<Button> GetCardTarget() const override {
        return TriggerScreen().DoreviPanel()->HeroSelector()->UpgradeButton();
    }
};
ENGINE_CLASS(HeroCardInfoTutorialStep, TutorialStepBase);

/// The information, or the upgrade, which takes its place on a card that has one.
class UnitCardInfoTutorialStep final : public CardButtonStep {
    Ref<Button> GetCardTarget() const override {
        const UnitArmyCardPrefab& card = *TriggerScreen().ArmyPanel()->SelectDetailObject();
        return !card.Selected() ? nullptr : card.Card()->IsUpgradable() ? card.UpgradeButton() : card.InfoButton();
    }
};
ENGINE_CLASS(UnitCardInfoTutorialStep, TutorialStepBase);

class UseArcherTutorialStep final : public CardButtonStep {
    Ref<Button> GetCardTarget() const override {
        return TriggerScreen().ArmyPanel()->SelectDetailObject()->UseButton();
    }
};
ENGINE_CLASS(UseArcherTutorialStep, TutorialStepBase);

} // namespace Dorevi
