/*
 * Shows a level's opponent, army and rewards, and asks for the energy before handing the level to
 * the caller's fight or raid action. `WithParams` has to be called for each showing, as it
 * supplies the level and both actions. Either click then goes through `Play`, which closes the
 * popup and runs the action.
 */
#include "ui/campaign/LevelDetailPopup.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "framework/energy/MonoEnegrySystem.h"
#include "profile/campaign/LevelDefinitions.h"
#include "roster/heroes/Hero.h"
#include "ui/cards/details/ArmyPanels.h"
#include "ui/rewards/views/RewardsPanel.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void LevelDetailPopup::Describe(Class<LevelDetailPopup>& type) {
    type.Attach(ViewAttribute{.PrefabPath = "LevelDetailPopup", .IsPopup = true})
        .Required("Caption", &LevelDetailPopup::m_Caption)
        .Required("OponentIcon", &LevelDetailPopup::m_OponentIcon)
        .Required("OponentName", &LevelDetailPopup::m_OponentName)
        .Required("OponentArmy", &LevelDetailPopup::m_OponentArmy)
        .Required("Rewards", &LevelDetailPopup::m_Rewards)
        .Required("FightButton", &LevelDetailPopup::m_FightButton)
        .Required("RaidButton", &LevelDetailPopup::m_RaidButton)
        .Required("RaidButtonCaption", &LevelDetailPopup::m_RaidButtonCaption)
        .Required("Hint", &LevelDetailPopup::m_Hint)
        .Method("FightClick", &LevelDetailPopup::FightClick)
        .Method("RaidLevelClick", &LevelDetailPopup::RaidLevelClick);
}
ENGINE_CLASS(LevelDetailPopup, BasePopupScreen);

LevelDetailPopup& LevelDetailPopup::WithParams(Level level, Action onFightClick, Action onRaidClick, bool unlocked,
                                               int completed) {
    m_FightButton->SetInteractable(unlocked);
    m_Hint->SetText(Localization::Get(unlocked ? "Campaign/RaidHint" : "Campaign/LockedHint"));
    // Captures copies, as the block may run after `WithParams` has returned. `m_Level` is set
    // first because `SetDetails` reads it.
    EnsureAfterStartRun([=, this] {
        m_Level = level;
        SetDetails(completed);
        m_OnFightLevelClick = onFightClick;
        m_OnRaidLevelClick = onRaidClick;
    });
    return *this;
}

void LevelDetailPopup::SetDetails(int completed) {
    constexpr int WinsForRaid = 3;
    const ScriptableLevelDefinition& level = *m_Level.Definition;
    m_Caption->SetText(Localization::Format("Campaign/Level", m_Level.LevelId));
    m_OponentIcon->SetSprite(level.LevelOponent->Hero()->Icon());
    m_OponentName->SetText(level.LevelOponent->Hero()->Name());
    m_OponentArmy->Create(level.LevelArmy->Stacks());
    // The same call by which `CampaignScreen::Fight` pays, so the player sees what a win will
    // bring.
    m_Rewards->Fill(level.RewardsAfter(completed));

    // One win leaves 2 missing, which the caption states. Three wins give 0 and five give -2, and
    // both open the raid.
    const int missing = WinsForRaid - completed;
    m_RaidButton->SetInteractable(missing <= 0);
    // These two stand in English in every language.
    m_RaidButtonCaption->SetLiteral(true);
    m_RaidButtonCaption->SetText(missing <= 0 ? "Raid" : Format("Complete {0} more time to unlock Raid", missing));
}

void LevelDetailPopup::Play(int cost, Action action) {
    // The block captures by reference, so it must run before `Play` returns. Closing is part of
    // it, so the popup stays open if `TryToPlay` doesn't run it.
    MonoEnegrySystem::TryToPlay(EnergySystemType::Campaing, cost, [&] {
        // Calls the base directly, going round the override below. It closes before the action,
        // because `CampaignScreen::Fight` waits until its own screen is the current one.
        BasePopupScreen::Back();
        action(m_Level);
    });
}

void LevelDetailPopup::Back() {
    BasePopupScreen::Back();
    m_OnFightLevelClick = {};
}

} // namespace Dorevi
