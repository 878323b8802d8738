/*
 * Shows one player's score as a row of the league table. SetLeaderboard has to come before the row
 * is filled, because GetItem reads the players from that service. SetUpItem writes the score into
 * the labels and images and then hands it to the base class. A click raises the row's item on a
 * static event, so a screen can react without holding the rows.
 */
#include "ui/league/PlayerLeaderboardRowScript.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "framework/assets/IdTables.h"
#include "framework/logging/Logging.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "ui/league/LeagueRewards.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PlayerLeaderboardRowScript::Describe(Class<PlayerLeaderboardRowScript>& type) {
    using Row = PlayerLeaderboardRowScript;
    type.Required("Background", &Row::m_Background)
        .Required("RankLabel", &Row::m_RankLabel)
        .Required("UsernameLabel", &Row::m_UsernameLabel)
        .Required("RankUpImage", &Row::m_RankUpImage)
        .Required("ScoreText", &Row::m_ScoreText)
        .Required("BackgroundGraphic", &Row::m_BackgroundGraphic)
        .Method("OnClick", &Row::OnClick);
}
ENGINE_CLASS(PlayerLeaderboardRowScript, InfinityBaseItem);

void PlayerLeaderboardRowScript::SetLeaderboard(Ref<IPlayerLeaderBoardService> league) {
    m_PlayerLeaderboardService = std::move(league);
}

void PlayerLeaderboardRowScript::OnClick() {
    LoggingConfiguration::GetLogger<PlayerLeaderboardRowScript>().Debug("Click {0}", Item().Username);
    OnLeaderboardRowClick.Raise(Item());
}

// The index counts from 0, so index 0 is the first entry of Players. One outside the list makes
// at() throw std::out_of_range.
PlayerLeaderboardScore PlayerLeaderboardRowScript::GetItem(int index) {
    return m_PlayerLeaderboardService->LeaderBoard().Players.at(index);
}

void PlayerLeaderboardRowScript::SetUpItem(PlayerLeaderboardScore item) {
    m_RankLabel->SetText(PlaceText(item.Rank()));
    // The username is the only text here that does not come from Localization, and the only label
    // marked literal.
    m_UsernameLabel->SetLiteral(true);
    m_UsernameLabel->SetText(item.Username);
    m_ScoreText->SetText(Localization::Number(item.Score));
    m_Background->SetSprite(m_BackgroundGraphic->GetGraphic(item.IsPlayer()));
    // A smaller rank is a better place: going from 5 to 3 shows the image, while 3 to 3 or 3 to 5
    // hides it. Setting it both ways clears what an earlier item left.
    m_RankUpImage->SetObjectActive(item.Rank() < item.PreviousRank());
    // This moves the item away, so it must stay behind the lines that read it.
    InfinityBaseItemGeneric::SetUpItem(std::move(item));
}

} // namespace Dorevi
