/*
 * Builds the setups with which a battle starts: one for the player's own hero, one for a generated
 * opponent and one for the opponent of a campaign level. Each public method prepares its hero,
 * name and brain, then passes them to CreateSetup, which joins them into a player and takes over
 * the hero's units. The number of battles won decides how able the opponent's brain is and whether
 * hero effects are on. Initialize has to run first, because the other methods use the services it
 * fetches.
 */
#include "battle/brains/AiBrains.h"
#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "battle/brains/IPowerCalculatorService.h"
#include "battle/effects/HeroEffect.h"
#include "battle/turns/DoreviPlayer.h"
#include "profile/campaign/LevelDefinitions.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/league/IPlayerLeaderBoardService.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "roster/heroes/Hero.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

class PlayerSetupFactory final : public Asset,
                                 public virtual IPlayerSetupFactory,
                                 public virtual IInitializableContext {
public:
    static void Describe(Class<PlayerSetupFactory>& type) {
        type.Required("BasicHeroEffects", &PlayerSetupFactory::m_BasicHeroEffects)
            .Field("WinsBeforeStrikes", &PlayerSetupFactory::m_WinsBeforeStrikes)
            .Field("WinsBeforeSpells", &PlayerSetupFactory::m_WinsBeforeSpells);
    }

    // Fetches every service once, up front. The Construct methods use these members without
    // checking them.
    void Initialize(IDoreviGameContext& context) override {
        const auto& services = context.ServiceLocator();
        m_PlayerDorevi = services.Require<IPlayerDorevi>();
        m_PlayerAccount = services.Require<IPlayerDetails>();
        m_LeaderBoardService = services.Require<IPlayerLeaderBoardService>();
        m_PlayerSpellBook = services.Require<IPlayerSpellBook>();
        m_BattleProgress = services.Require<IBattleProgressService>();
        m_PowerCalculator = services.Require<IPowerCalculatorService>();
        m_DoreviUnitCardService = services.Require<IDoreviUnitCardService>();
    }

    std::shared_ptr<CardDoreviPlayerSetup> ConstructDefaultPlayer(int playerNumber) override {
        const auto hero = m_PlayerDorevi->PlayerHero();
        // Set anew for each setup, so the hero enters battle with the spells that the player owns
        // at that moment.
        hero->SetSpells(m_PlayerSpellBook->PlayerSpells());
        // Has to come before the army score below, which is computed from the hero's units and
        // should see the refreshed templates.
        for (const auto& stack : *hero->Units()) {
            m_DoreviUnitCardService->RefreshUnitTemplate(stack->UnitTemplate());
        }
        const auto setup =
            CreateSetup(playerNumber, std::make_shared<DoreviHumanPlayerBrain>(), hero, m_PlayerAccount->Username());
        // Only the player with number 0 keeps the losses of the battle. A human set up under
        // another number fights without that.
        setup->SetPersistLoses(playerNumber == 0);
        setup->SetMaxArmySize(m_PlayerDorevi->HeroUnitSlots());
        setup->SetPlayerArmyScore(m_PowerCalculator->ComputeHeroArmyScore(*hero));
        return setup;
    }

    std::shared_ptr<CardDoreviPlayerSetup> ConstructDefaultOpponent(int playerNumber, const GeneratedOponent& opponent,
                                                                    std::optional<std::string> opponentName) override {
        // A name given by the caller wins. Otherwise a random rival from the leaderboard lends
        // one, and if there is none, the generated hero's own name is used.
        if (!opponentName) {
            const auto rival = m_LeaderBoardService->GetRandomOpponent();
            opponentName = rival ? rival->Username : opponent.OponentHero->Name();
        }
        const auto setup = CreateSetup(playerNumber, GetOpponentBrain(playerNumber, BattlesWon(), opponent.CastChance),
                                       opponent.OponentHero, *opponentName);
        setup->SetShowHero(opponent.ShowHero);
        return setup;
    }

    std::shared_ptr<DoreviPlayerSetup> ConstructLevelOpponent(int playerNumber,
                                                              const ScriptableLevelDefinition& level) override {
        const std::shared_ptr<PlayerHero> hero = level.Oponent();
        // Gives the hero a clone of its units before CreateSetup reads them, so that the setup
        // receives the clone and not the stacks that came with the level.
        hero->SetUnits(hero->Units()->Clone());
        // Only a teaching level may bring the opponent that does not attack. With
        // m_WinsBeforeStrikes at 1 and no wins yet, a teaching level passes 0, while any other
        // passes 1 and so gets at least the simple brain.
        const int wins = level.Teaches ? BattlesWon() : std::max(BattlesWon(), m_WinsBeforeStrikes);
        return CreateSetup<DoreviPlayerSetup>(playerNumber, GetOpponentBrain(playerNumber, wins, 0), hero,
                                              hero->Hero()->Name());
    }

private:
    int BattlesWon() const { return m_BattleProgress->Progress().BattlesWon; }

    /// The brain that a player with so many wins meets.
    std::shared_ptr<IPlayerBrain> GetOpponentBrain(int playerNumber, int wins, float castChance) const {
        // The limits are exclusive and checked from the weakest brain up. With 1 and 5, no wins
        // give the non-attacking brain, 1 to 4 wins the simple one, and 5 or more the caster. If
        // the second limit is not above the first, the middle brain is never chosen.
        if (wins < m_WinsBeforeStrikes) {
            return std::make_shared<NonAttackingAiBrain>(m_PowerCalculator, playerNumber);
        }
        if (wins < m_WinsBeforeSpells) {
            return std::make_shared<DoreviSimpleAiPlayerBrain>(m_PowerCalculator, playerNumber);
        }
        const auto caster = std::make_shared<DoreviSimpleCasterAiBrain>(m_PowerCalculator, playerNumber);
        caster->SetCastChance(castChance);
        return caster;
    }

    // Leader stays a template parameter so that Units() keeps the type belonging to that hero
    // class, which differs between card heroes and level heroes. The units are read here, so
    // changes to the hero's army have to be made before the call.
    template <class Setup = CardDoreviPlayerSetup, class Leader>
    std::shared_ptr<Setup> CreateSetup(int playerNumber, std::shared_ptr<IPlayerBrain> brain,
                                       const std::shared_ptr<Leader>& hero, std::string name) const {
        const auto player = std::make_shared<DoreviPlayer>(std::move(brain));
        player->SetPlayerName(std::move(name));
        // This counts the player's real wins for both sides, so an opponent's effects are switched
        // on at the same time as the player's. The raised count used for level opponents has no
        // influence here.
        player->SetTurnOffEffects(BattlesWon() < ProgresConstants::HeroEffectsTurnOnWinsNeeded);
        player->SetPlayerNumber(playerNumber);
        player->SetHeroEffects(m_BasicHeroEffects);
        player->SetPlayerHero(hero);

        const auto setup = std::make_shared<Setup>();
        setup->SetPlayer(player);
        setup->SetUnits(hero->Units());
        return setup;
    }

    // One set of effects, given to each player that CreateSetup builds.
    Ref<BasicEffects> m_BasicHeroEffects;
    int m_WinsBeforeStrikes = 1; ///< Until then, opponents only come closer.
    int m_WinsBeforeSpells = 5;  ///< Until then, opponents cast nothing.
    Ref<IPlayerDorevi> m_PlayerDorevi;
    Ref<IPlayerDetails> m_PlayerAccount;
    Ref<IPlayerLeaderBoardService> m_LeaderBoardService;
    Ref<IPlayerSpellBook> m_PlayerSpellBook;
    Ref<IBattleProgressService> m_BattleProgress;
    Ref<IPowerCalculatorService> m_PowerCalculator;
    Ref<IDoreviUnitCardService> m_DoreviUnitCardService;
};
ENGINE_CLASS(PlayerSetupFactory, Asset);

} // namespace Dorevi
