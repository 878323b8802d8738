/*
 * Fills the panels of the player's profile from services, statistics and saved state. PlayerPanel
 * writes the name and level in one overload, which the other calls after setting the icon, and
 * TrophyDetails holds such a panel beside its battle counts. BestPlayersPanel shows three names
 * that its caller has chosen. MostUsedPanel looks for the highest count among heroes, spells and
 * units, and needs Initialize before Init because its card services are fetched there.
 */
#include "ui/league/PlayerPanels.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/player/PlayerDetailsData.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/statistics/TrackingStatistics.h"
#include "ui/league/UsedCardPrefab.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

/// Of equal counts, the first.
void ShowMostUsed(const auto& uses, const auto& cards, UsedCardPrefab& view) {
    // Counts of 3, 7 and 7 give the second entry. An empty list gives end(), which must not be
    // dereferenced, so the test below checks for it before reading the id.
    const auto most = std::ranges::max_element(uses, {}, &ICountStatistic::Counter);
    // If the most used card is not owned, the next one is not tried; the view is left alone.
    if (most != uses.end() && cards.IsOwned(most->Id)) {
        const auto card = cards.GetDoreviCard(most->Id);
        view.SetCard(card->Name(), card->Icon(), card->Rarity()->Color);
    }
}

} // namespace

void PlayerPanel::Describe(Class<PlayerPanel>& type) {
    type.Required("PlayerIcon", &PlayerPanel::m_PlayerIcon)
        .Required("PlayerNameText", &PlayerPanel::m_PlayerNameText)
        .Required("PlayerLevelText", &PlayerPanel::m_PlayerLevelText)
        .Field("LevelTerm", &PlayerPanel::m_LevelTerm);
}
ENGINE_CLASS(PlayerPanel, Component);

void PlayerPanel::SetPlayerDetails(const IPlayerDetails& player) {
    m_PlayerIcon->SetSprite(player.Icon());
    // Name and level take the same path as a saved profile, so both sources are written alike.
    // Only those two fields are filled, as the other overload reads no more.
    SetPlayerDetails(PlayerDetailsData{.Level = player.Level(), .Username = player.Username()});
}

void PlayerPanel::SetPlayerDetails(const PlayerDetailsData& player) {
    m_PlayerNameText->SetText(player.Username);
    m_PlayerNameText->SetLiteral(true);
    m_PlayerLevelText->SetText(Localization::Format(m_LevelTerm, player.Level));
}

void TrophyDetails::Describe(Class<TrophyDetails>& type) {
    type.Required("PlayerUsername", &TrophyDetails::m_PlayerUsername)
        .Required("ScoreText", &TrophyDetails::m_ScoreText)
        .Required("BattleFought", &TrophyDetails::m_BattleFought)
        .Required("BattleWon", &TrophyDetails::m_BattleWon)
        .Required("BattleLost", &TrophyDetails::m_BattleLost)
        .Required("UnitsKilled", &TrophyDetails::m_UnitsKilled);
}
ENGINE_CLASS(TrophyDetails, Component);

// The kills are a parameter of their own because they come from the tracking statistics, while the
// fought, won and lost battles come from the progress state.
void TrophyDetails::SetDetails(const IPlayerDetails& player, const BattleProgressState& progress, int unitsKilled) {
    m_PlayerUsername->SetPlayerDetails(player);
    m_ScoreText->SetText(Localization::Number(player.Score()));
    m_BattleFought->SetText(Localization::Number(progress.BattlesFought));
    m_BattleWon->SetText(Localization::Number(progress.BattlesWon));
    m_BattleLost->SetText(Localization::Number(progress.BattlesLose));
    m_UnitsKilled->SetText(Localization::Number(unitsKilled));
}

void BestPlayersPanel::Describe(Class<BestPlayersPanel>& type) {
    type.Required("BestScore", &BestPlayersPanel::m_BestScore)
        .Required("MostBattles", &BestPlayersPanel::m_MostBattles)
        .Required("MostKills", &BestPlayersPanel::m_MostKills);
}
ENGINE_CLASS(BestPlayersPanel, Component);

void BestPlayersPanel::SetPlayers(std::string best, std::string mostBattles, std::string mostKills) {
    // The braces copy the references and not the texts, so the flag reaches the three labels
    // themselves, before their names are set.
    for (const Ref<Text>& name : {m_BestScore, m_MostBattles, m_MostKills}) {
        name->SetLiteral(true);
    }
    m_BestScore->SetText(std::move(best));
    m_MostBattles->SetText(std::move(mostBattles));
    m_MostKills->SetText(std::move(mostKills));
}

void MostUsedPanel::Describe(Class<MostUsedPanel>& type) {
    type.Required("MostUsedHero", &MostUsedPanel::m_MostUsedHero)
        .Required("MostCastSpell", &MostUsedPanel::m_MostCastSpell)
        .Required("MostUsedUnit", &MostUsedPanel::m_MostUsedUnit);
}
ENGINE_CLASS(MostUsedPanel, Component);

// TrophyScreen calls this from its own Initialize, which puts it ahead of the first Init, where
// both services are dereferenced.
void MostUsedPanel::Initialize(IDoreviGameContext& context) {
    m_SpellCardsService = context.ServiceLocator().Require<IDoreviSpellCardService>();
    m_UnitCardsService = context.ServiceLocator().Require<IDoreviUnitCardService>();
}

void MostUsedPanel::Init(const IGameStatsTrackingService& statistics, const IPlayerDorevi& roster) {
    // Leaving here keeps the old cards, so a panel switched on later shows them until Init runs
    // again.
    if (!GetSceneObject()->IsActiveSelf()) {
        return;
    }
    const TrackingStatistics& stats = statistics.GameStats();
    // This is end() while no hero has been used.
    const auto favourite = std::ranges::max_element(stats.HerosUsed, {}, &HeroUsedStatistic::Count);
    // The statistics know a hero only by asset name, so the owned heroes are searched for the one
    // that has it, to get the shown name and icon. A favourite missing from the roster changes
    // nothing.
    for (const auto& owned : roster.PlayerDorevi()) {
        // The end() test stands before the comparison, so favourite is read only when it points at
        // an entry.
        if (const Ref<Hero> hero = owned->Hero();
            favourite != stats.HerosUsed.end() && hero->AssetName() == favourite->Hero) {
            // Clear makes SetCard restore the card's own colours; spells and units pass the colour
            // of their rarity instead.
            m_MostUsedHero->SetCard(hero->Name(), hero->Icon(), Color::Clear());
        }
    }
    ShowMostUsed(stats.SpellsUsed, *m_SpellCardsService, *m_MostCastSpell);
    ShowMostUsed(stats.UnitsUsed, *m_UnitCardsService, *m_MostUsedUnit);
}

} // namespace Dorevi
