#pragma once

#include "framework/core/Services.h"

// The panels that tell who the player is, and what the player has done.

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

class IDoreviSpellCardService;
class IDoreviUnitCardService;
class IGameStatsTrackingService;
class IPlayerDetails;
class IPlayerDorevi;
class UsedCardPrefab;
struct BattleProgressState;
struct PlayerDetailsData;

/// The player's face, name and level.
class PlayerPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<PlayerPanel>& type);

    void SetPlayerDetails(const IPlayerDetails& player);
    /// From a saved profile, which has no face: that stays as it is.
    void SetPlayerDetails(const PlayerDetailsData& player);

private:
    Engine::Ref<Engine::Image> m_PlayerIcon;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Text> m_PlayerLevelText;
    std::string m_LevelTerm = "League/PlayerLevel"; ///< With the level for "{0}".
};

class TrophyDetails final : public Engine::Component {
public:
    static void Describe(Engine::Class<TrophyDetails>& type);

    void SetDetails(const IPlayerDetails& player, const BattleProgressState& progress, int unitsKilled);

private:
    Engine::Ref<PlayerPanel> m_PlayerUsername;
    Engine::Ref<Engine::Text> m_ScoreText;
    Engine::Ref<Engine::Text> m_BattleFought;
    Engine::Ref<Engine::Text> m_BattleWon;
    Engine::Ref<Engine::Text> m_BattleLost;
    Engine::Ref<Engine::Text> m_UnitsKilled;
};

class BestPlayersPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<BestPlayersPanel>& type);

    void SetPlayers(std::string best, std::string mostBattles, std::string mostKills);

private:
    Engine::Ref<Engine::Text> m_BestScore;
    Engine::Ref<Engine::Text> m_MostBattles;
    Engine::Ref<Engine::Text> m_MostKills;
};

/// The favourite hero, spell and unit. A card for which there is none stays as it is.
class MostUsedPanel final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<MostUsedPanel>& type);

    void Initialize(IDoreviGameContext& context) override;
    /// Does nothing while its own object is switched off.
    void Init(const IGameStatsTrackingService& statistics, const IPlayerDorevi& roster);

private:
    Engine::Ref<UsedCardPrefab> m_MostUsedHero;
    Engine::Ref<UsedCardPrefab> m_MostCastSpell;
    Engine::Ref<UsedCardPrefab> m_MostUsedUnit;
    Engine::Ref<IDoreviSpellCardService> m_SpellCardsService;
    Engine::Ref<IDoreviUnitCardService> m_UnitCardsService;
};

} // namespace Dorevi
