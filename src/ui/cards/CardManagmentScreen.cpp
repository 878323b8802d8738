/*
 * Runs the card collection screen: it fills the three tabs, scrolls to a selected card and sells
 * healing for gold. Initialize resolves the services, passes the context to the panels, measures
 * the layout and subscribes to the events; the measurements feed ScrollToCard. Cards are filled at
 * the start, at each showing and on a language change while the screen is active. Both healing
 * buttons end in Heal, which checks the price, takes the gold and refreshes the army panel, while
 * EveryFrame keeps the price on the button current.
 */
#include "ui/cards/CardManagmentScreen.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/text/Localization.h"
#include "framework/core/Initializer.h"
#include "framework/currencies/GameCurrency.h"
#include "framework/screens/IScreenManager.h"
#include "profile/opponents/IOpponentGeneratorService.h"
#include "profile/player/IPlayerDetails.h"
#include "ui/cards/CardInfoPopup.h"
#include "ui/cards/FightDetailPopup.h"
#include "ui/cards/Healing.h"
#include "ui/cards/management/CardArmyPanel.h"
#include "ui/cards/management/DoreviPanel.h"
#include "ui/cards/management/FightDetailNavigationPanel.h"
#include "ui/cards/management/SpellsPanel.h"
#include "ui/cards/slots/UnitArmyCardPanel.h"
#include "ui/screens/hub/BattleScreen.h"
#include "ui/shop/ShopScreen.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void CardManagmentScreen::Describe(Class<CardManagmentScreen>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "CardManagmentScreen_2", .HideScreensUnder = true})
        .Required("ArmyPanel", &CardManagmentScreen::m_ArmyPanel)
        .Required("SpellsPanel", &CardManagmentScreen::m_SpellsPanel)
        .Required("DoreviPanel", &CardManagmentScreen::m_DoreviPanel)
        .Required("CardNavigation", &CardManagmentScreen::m_CardNavigation)
        .Required("Scroller", &CardManagmentScreen::m_Scroller)
        .Required("HealAllButton", &CardManagmentScreen::m_HealAllButton)
        .Required("HealAllCost", &CardManagmentScreen::m_HealAllCost)
        .Field("HealAllCoin", &CardManagmentScreen::m_HealAllCoin)
        .Required("Gold", &CardManagmentScreen::m_Gold)
        .Field("RowSpacing", &CardManagmentScreen::m_RowSpacing)
        .Field("SelectionScrollOffset", &CardManagmentScreen::m_SelectionScrollOffset)
        .Method("HealAllClick", &CardManagmentScreen::HealAllClick)
        .Method("PracticeClick", &CardManagmentScreen::PracticeClick);
}
ENGINE_CLASS(CardManagmentScreen, ScreenView);

void CardManagmentScreen::Initialize(IDoreviGameContext& context) {
    m_PlayerArmy = context.ServiceLocator().Require<IPlayerArmy>();
    m_PlayerDorevi = context.ServiceLocator().Require<IPlayerDorevi>();
    m_OpponentGenerator = context.ServiceLocator().Require<IOpponentGeneratorService>();
    m_CardNavigation->Initialize(context);
    m_ArmyPanel->Initialize(context);
    m_SpellsPanel->Initialize(context);
    m_DoreviPanel->Initialize(context);
    GetComponent<Initializer>()->Initialize(context);

    // These sizes are measured once and kept. If the card prefab or the header parts change height
    // later, ScrollToCard goes on using the old values.
    m_CardHeight = m_ArmyPanel->UnitCards()->Prefab()->GetRect()->Size().y;
    m_BaseComponentsHeight = m_ArmyPanel->HeroArmy()->GetRect()->Size().y + m_CardNavigation->GetRect()->Size().y;
    m_ViewportHeight = m_Scroller->Viewport()->Size().y;

    // An inactive screen skips the refill, because Init fills the cards again at the next showing.
    Localization::OnLanguageChanged.Subscribe(this, [this] {
        if (GetSceneObject()->IsActive()) {
            FillCards();
        }
    });
    m_ArmyPanel->OnSelectedCard.Subscribe(this,
                                          [this](Ref<ConcreteCardPrefab> card) { ScrollToCard(card->GetRect()); });
    m_DoreviPanel->OnSelectedCard.Subscribe(this, [this](Ref<HeroCardPrefab> card) { ScrollToCard(card->GetRect()); });
    m_CardNavigation->OnTabChanged.Subscribe(this, &CardManagmentScreen::JumpToTop);
    // The event is static, so a heal request from the card popup arrives here without this screen
    // holding a reference to it.
    CardInfoPopup::OnHealClick.Subscribe(this, &CardManagmentScreen::UnitHealClick);
}

void CardManagmentScreen::OnStart() {
    FillCards();
    m_CardNavigation->OnStart();
    GetComponent<Starter>()->OnStart();
}

CardManagmentScreen& CardManagmentScreen::WithNavigation(NavigationTab tab) {
    m_CardNavigation->Navigate(tab);
    return *this;
}

void CardManagmentScreen::Back() {
    ScreenView::Back();
    m_ScreenManager->ShowScreen<BattleScreen>();
}

void CardManagmentScreen::HealAllClick() {
    // The result is dropped: when the gold falls short, this method opens no shop, unlike
    // UnitHealClick.
    Heal(WoundedCards(*m_PlayerDorevi), "Card_Managment_Heal_All");
}

void CardManagmentScreen::UnitHealClick(ArmyStackCard card) {
    if (!Heal({card}, "Card_Managment_Heal_Unit")) {
        // The popup covers the screens under it, so it is closed before the shop is shown.
        m_ScreenManager->ClosePopup<CardInfoPopup>();
        m_ScreenManager->ShowScreen<ShopScreen>()->ScrollTo(m_Gold);
    }
}

void CardManagmentScreen::PracticeClick() {
    m_ScreenManager->ShowScreen<FightDetailPopup>()->WithParams(m_OpponentGenerator->GetMeOpponent());
}

// Filling waits until the start has run, and OnCardsInitialised follows it, so listeners find the
// cards in place.
void CardManagmentScreen::Init(const ScreenParams&) {
    EnsureAfterStartRun(Guarded(this, [this] {
        FillCards();
        OnCardsInitialised.Raise();
    }));
}

void CardManagmentScreen::WhenStarted() {
    ScreenView::WhenStarted();
    // The army, unless whoever opened the screen has asked for another tab.
    m_CardNavigation->Navigate(m_CardNavigation->ActiveTab());
}

void CardManagmentScreen::EveryFrame() {
    // The wounded are collected anew each frame, so the button follows losses whether they change
    // through healing, an upgrade or another hero.
    const std::vector<ArmyStackCard> wounded = WoundedCards(*m_PlayerDorevi);
    m_HealAllButton->SetObjectActive(!wounded.empty());
    // Losses too light to cost a whole coin are healed for free, and the button says so.
    const int cost = HealingCost(*m_PlayerArmy, wounded);
    m_HealAllCost->SetText(cost > 0 ? Localization::Number(cost) : Localization::Get("Button/Free"));
    // The coin is bound with Field rather than Required, so the prefab may lack it.
    if (m_HealAllCoin) {
        m_HealAllCoin->SetActive(cost > 0);
    }
}

void CardManagmentScreen::FillCards() {
    m_ArmyPanel->FillCards();
    m_SpellsPanel->FillCards();
    m_DoreviPanel->FillCards();
}

// Brings a selected card into view and leaves the list alone when it is already within reach. Card
// positions count downwards from zero as negative y, while the content's y grows as the list
// scrolls down. A card at zero or above sends the list to its top.
void CardManagmentScreen::ScrollToCard(Ref<RectTransform> card) {
    const float y = card->AnchoredPosition().y;
    if (y >= 0) {
        ScrollTo(0);
        return;
    }
    // Turns the card's y into a row counted from 0. With a card height of 300 and a spacing of 24,
    // y = -150 gives -0.08, cut to row 0, and y = -474 gives exactly row 1.
    const int row = TruncateToInt(-(m_RowSpacing + m_CardHeight / 2 + y) / m_CardHeight);
    // With no selection offset, a base height of 500 and cards of 300, row 1 gives 150 + 300 =
    // 450.
    const float target = m_SelectionScrollOffset + 0.3f * m_BaseComponentsHeight + m_CardHeight * row;
    const float current = m_Scroller->GetContent()->AnchoredPosition().y;
    // Nothing moves while the content lies between the target and two card heights beyond it, in
    // that example from 450 to 1050. This keeps the list from jumping at each selection.
    if (current < target) {
        ScrollTo(target);
    } else if (current > target + 2 * m_CardHeight) {
        ScrollTo(target - (m_ViewportHeight - 1.5f * m_CardHeight));
    }
}

void CardManagmentScreen::ScrollTo(float y) {
    // Leftover scrolling speed would pull against the tween, so it is stopped first.
    m_Scroller->StopMovement();
    Tweens::AnchoredMove(m_Scroller->GetContent(), {0, y}, 0.3f);
}

void CardManagmentScreen::JumpToTop() {
    m_Scroller->StopMovement();
    // A tween still running from ScrollTo would drag the content away from the top again after the
    // jump.
    Tweens::Kill(m_Scroller->GetContent());
    m_Scroller->GetContent()->SetAnchoredPosition({});
}

bool CardManagmentScreen::Heal(const std::vector<ArmyStackCard>& cards, std::string reason) {
    // One price covers the whole list, so either each card is healed or none is. It is worked out
    // before the loop, because healing removes the losses it is based on.
    const int cost = HealingCost(*m_PlayerArmy, cards);
    if (!m_Gold->HasEnought(cost, std::move(reason))) {
        Audio::Play("sounds/denied");
        return false;
    }
    m_Gold->SetValue(m_Gold->Value() - cost);
    for (const ArmyStackCard& card : cards) {
        m_PlayerArmy->HealUnit(*card.Stack, card.Stack->Losses());
        m_ArmyPanel->Refresh(card);
    }
    Audio::Play("sounds/heal");
    return true;
}

} // namespace Dorevi
