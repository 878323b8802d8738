// What the player's taps on `CombatScreen` do.

#include "battle/brains/AiBrains.h"
#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "battle/spells/HeroSpell.h"
#include "battle/turns/IDoreviPlayer.h"
#include "engine/app/MainLoop.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "roster/cards/SpellCard.h"
#include "roster/heroes/IPlayerHero.h"
#include "ui/battle/CombatScreen.h"
#include "ui/battle/panels/BattleLog.h"
#include "ui/battle/panels/GameSettingsPanel.h"
#include "ui/battle/panels/HeroSpellBookPanel.h"
#include "ui/battle/panels/UnitInfoPanel.h"
#include "ui/battle/panels/UnitTurnOrderPanel.h"
#include "ui/battle/panels/UnitTurnOrderSlot.h"
#include "ui/cards/details/AbilitiesPanel.h"
#include "ui/common/ITooltipService.h"
#include "ui/popups/GenericDoreviPopup.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

constexpr int FastestSpeed = 3;
constexpr float BookSeconds = 0.3f, BookDismissSeconds = 0.2f;
/// From a slot of the turn order to the foot of the unit's details.
constexpr float DetailsRise = 100;
/// Between the spell book and a spell's tooltip beside it.
constexpr float SpellTipGap = 16;
/// What a unit's figure takes on the field: about a cell wide and high, and as deep as its count under its feet.
const Vector2 UnitFootprint{150, 60};

} // namespace

void CombatScreen::ListenToControls() {
    m_UnitOrderPanel->OnSlotClicked.Subscribe(this, &CombatScreen::UnitSlotClicked);
    m_SpellBookBookPanel->OnSpellClick.Subscribe(this, &CombatScreen::OnSpellClick);
    m_SpellBookBookPanel->OnSpellInfoClick.Subscribe(this, &CombatScreen::OnSpellInfoClick);
    m_SpellBookButton->OnSpellBooClick.Subscribe(this, &CombatScreen::SpellBookClick);
    m_UnitDetailsPanel->OnBuffClick.Subscribe(this, &CombatScreen::OnBuffInfoClick);
}

bool CombatScreen::IsPlayersTurn() const {
    return m_Running && m_CombatStateMachine->IsHumanPlayerTurn() && !m_GameSettings->IsAutoFight();
}

void CombatScreen::EveryFrame() {
    const Ref<IUnit> unit = IsPlayersTurn() ? m_CombatStateMachine->CurrentPlayingUnit() : nullptr;
    m_Skip->SetInteractable(static_cast<bool>(unit));
    m_Pass->SetInteractable(unit && unit->Alive() && unit->CanPass());
    // A battle that plays on by itself, as the computer's turn or the player's on Skip, is followed at the full rate;
    // one that waits for the player's orders may rest.
    const bool waits =
        m_CombatStateMachine->IsHumanPlayerTurn() && m_CombatStateMachine->CurrentPlayer()->AwaitsOrders();
    if (m_Running && !waits) {
        PostponeRest();
    }
}

void CombatScreen::PassUnit() {
    if (IsPlayersTurn()) {
        ClosePanels();
        m_CombatStateMachine->OnUIClick();
        m_CombatStateMachine->Pass();
    }
}

void CombatScreen::SkipUnit() {
    if (IsPlayersTurn()) {
        ClosePanels();
        m_CombatStateMachine->OnUIClick();
        m_CombatStateMachine->Skip(true, true);
    }
}

void CombatScreen::ToggleSpeed() {
    if (m_Running) {
        SetSpeed(m_BattleStats.Speed >= FastestSpeed ? 1 : m_BattleStats.Speed + 1);
        m_PlayerSettings->SetGameSpeed(static_cast<std::uint8_t>(m_BattleStats.Speed));
        m_GameSettings->ChangeSpeed(m_BattleStats.Speed);
    }
}

void CombatScreen::SetSpeed(int speed) {
    m_BattleStats.Speed = speed;
    Time::SetScale(GetSpeedScale(speed));
}

void CombatScreen::OnPlayer1AI(bool isAi) {
    m_BattleStats.AutoFight = isAi;
    m_PlayerSettings->Settings().GameSettings.AutoFight = isAi;
    ReplacePlayer(isAi, 0);
}

void CombatScreen::ReplacePlayer(bool isAi, int playerNumber) {
    // The switch is also reset for a new battle, whose sides come with their own brains.
    if (!m_Running) {
        return;
    }
    ClosePanels();
    if (isAi) {
        m_CombatStateMachine->ReplacePlayer(
            std::make_shared<DoreviSimpleCasterAiBrain>(m_PowerCalculator, playerNumber), playerNumber);
    } else {
        m_CombatStateMachine->ReplacePlayer(std::make_shared<DoreviHumanPlayerBrain>(), playerNumber);
    }
    m_CombatStateMachine->OnUIClick();
}

void CombatScreen::InfoPanelRolloutClick() {
    m_InfoPanell->ToggleRollout();
}

void CombatScreen::ClosePanels() {
    m_UnitDetailsPanel->Hide();
    m_SpellBookBookPanel->Hide(BookDismissSeconds);
}

void CombatScreen::UnitSlotClicked(Ref<UnitTurnOrderSlot> slot) {
    m_CombatStateMachine->OnUIClick();
    m_SpellBookBookPanel->Hide(BookDismissSeconds);
    m_UnitDetailsPanel->SetUnit(*slot->Unit());
    const Vector3 slotPosition = GetTransform()->ToLocal(slot->GetTransform()->Position());
    m_UnitDetailsPanel->GetTransform()->SetLocalPosition(slotPosition + Vector3(0, DetailsRise, 0));
    m_UnitDetailsPanel->Show();
}

void CombatScreen::SpellBookClick() {
    if (m_SpellBookBookPanel->Visible()) {
        m_SpellBookBookPanel->Hide(BookSeconds);
        return;
    }
    m_UnitDetailsPanel->Hide();
    if (!IsPlayersTurn()) {
        return;
    }
    // First, because the unit on turn is selected anew when this ends the aiming of a spell, which closes the panels.
    m_CombatStateMachine->OnUIClick();
    const Ref<IDoreviPlayer> player = m_CombatStateMachine->CurrentPlayer();
    const IPlayerHero& hero = *player->PlayerHero();
    m_SpellBookBookPanel->Init(hero.Spells().Spells(), hero.CurrentMana(), hero.MaxMana(), player->SpellCastThisTurn());
    m_SpellBookBookPanel->Show(BookSeconds);
}

void CombatScreen::OnSpellClick(Ref<HeroSpellPrefab>, Ref<DynamicHeroSpell> spell) {
    if (!IsPlayersTurn() || !m_SpellBookBookPanel->Visible()) {
        return;
    }
    const Ref<IDoreviPlayer> player = m_CombatStateMachine->CurrentPlayer();
    if (!player->SpellCastThisTurn() && player->PlayerHero()->CurrentMana() >= spell->ManaCost()) {
        m_SpellBookBookPanel->Hide(BookDismissSeconds);
        m_CombatStateMachine->OnSpellClicked(spell, player);
    }
}

// Above the whole book, so that it leaves the book's title, mana and close button in sight; where a unit stands
// there, beside the book, unless one stands there too.
void CombatScreen::OnSpellInfoClick(Ref<HeroSpellPrefab>, Ref<DynamicHeroSpell> spell) {
    const std::string text = spell->Spell->GetDescription(spell->Stats->Level);
    const Ref<RectTransform> book = m_SpellBookBookPanel->GetRect();
    m_TooltipService->Show(text, book, true);
    const Rect above = m_TooltipService->OpenArea(*GetTransform());
    if (!HidesAUnit(above)) {
        return;
    }
    const Vector3 bookFoot =
        GetTransform()->ToLocal(book->ToWorld({book->LocalRect().Max().x, book->LocalRect().Y, 0}));
    if (!m_SpellTipBeside) {
        m_SpellTipBeside = SceneObject::Create("SpellTipBeside", GetTransform())->GetTransform();
    }
    m_SpellTipBeside->SetLocalPosition({bookFoot.x + SpellTipGap + above.Width / 2, bookFoot.y, 0});
    m_TooltipService->Show(text, m_SpellTipBeside, true);
    if (HidesAUnit(m_TooltipService->OpenArea(*GetTransform()))) {
        m_TooltipService->Show(text, book, true);
    }
}

bool CombatScreen::HidesAUnit(const Rect& area) const {
    return std::ranges::any_of(m_CombatStateMachine->Units(), [&](const Ref<IUnit>& unit) {
        if (!unit->Alive()) {
            return false;
        }
        const Vector3 foot = GetEntityPosition(*unit, *GetTransform());
        // Its figure, and its count and health bar at its feet.
        const float width =
            UnitFootprint.x * static_cast<float>(std::max<std::size_t>(1, unit->OccupiedCells().size()));
        return area.Overlaps({foot.x - width / 2, foot.y - UnitFootprint.y, width, UnitFootprint.y + UnitFootprint.x});
    });
}

void CombatScreen::OnBuffInfoClick(Ref<BuffIcon> icon, const IUnitBuff& buff) {
    m_TooltipService->Show(buff.Description(), icon->GetTransform());
}

void CombatScreen::OnAbilityInfoClick(Ref<AbilityPrefab> ability) {
    m_TooltipService->Show(ability->Ability().Description, ability->GetTransform(), true);
}

void CombatScreen::Back() {
    if (!m_Running) {
        return;
    }
    m_CombatStateMachine->OnUIClick();
    m_LeaveDialog = m_ScreenManager->ShowScreen<GenericDoreviPopup>();
    m_LeaveDialog->WhenClosed(Guarded(this, [this](const auto&) { m_LeaveDialog = nullptr; }));
    m_LeaveDialog
        ->WithParams(GenericPopupType::Confirm, Localization::Get("GenericPopup/GenericPopup_Caption_LeaveBattle"))
        .SetDescription(Localization::Get("GenericPopup/GenericPopup_Description_LeaveBattle"))
        .SetConfirmAction(Guarded(this, [this] { Leave(); }));
}

void CombatScreen::Leave() {
    // The dialog closes itself after an answer.
    m_LeaveDialog = nullptr;
    if (m_Running) {
        m_CombatStateMachine->Cancel();
        OnGameFinished.Raise(m_BattleStats);
    }
}

Task<> CombatScreen::CloseLeaveDialog() {
    if (const Ref<GenericDoreviPopup> dialog = m_LeaveDialog; dialog && dialog->IsOpening()) {
        co_await dialog->WaitWhileOpening();
    }
    if (m_LeaveDialog && !m_LeaveDialog->IsClosing()) {
        m_ScreenManager->ClosePopup<GenericDoreviPopup>();
    }
}

void CombatScreen::Reset() {
    ClosePanels();
    m_CombatStateMachine->Restart();
}

void CombatScreen::ClearGrid() {
    m_CombatStateMachine->Clear();
}

} // namespace Dorevi
