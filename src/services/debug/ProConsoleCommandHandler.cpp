/*
 * Offers console commands that give currencies, cards and offers, move the player between arenas
 * and clear the profile. `WhenCreated` registers the handlers and `WhenDestroyed` removes them, so
 * that the console keeps none of an object that is gone. Handlers look up their services when a
 * command runs, not at registration, while the two currencies are set from outside through
 * `Describe`. Card counts and arena numbers out of range are refused by throwing, before anything
 * changes.
 */
#include "economy/offers/DoreviSpecialOffersAggregator.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/CommandConsole.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/cards/services/DoreviSpellCardService.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/ArenaRanks.h"
#include "profile/progress/IBattleProgressService.h"
#include "profile/progress/ScriptableConfiguration.h"
#include "roster/heroes/Hero.h"
#include "services/cloud/FirebaseBoothstrap.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {
namespace {

void AddTo(GameCurrency& currency, int amount) {
    currency.Add(amount);
}

template <class Service>
void AddCards(int cardId, int count) {
    constexpr int MostAtOnce = 1'000'000;
    // Anything below 1 is refused too, so the command cannot take cards away.
    if (count < 1 || count > MostAtOnce) {
        throw ArgumentError(Format("The count must be from 1 to {0}.", MostAtOnce));
    }
    const Ref<Service> cards = GetService<Service>();
    cards->AddDoreviCard(*cards->GetDoreviCard(cardId), count);
}

/// Gives enough of every card for its highest level. The upgrades are still to be bought.
template <class Service>
void MaxOutCards() {
    const Ref<Service> cards = GetService<Service>();
    for (const auto& definition : cards->GetAllCards()) {
        const auto card = cards->GetDoreviCard(definition);
        // The step into the highest level starts from the level before it, hence `MaxLevel - 1`.
        const int needed =
            cards->GetCardUpgradeDtails(*card, card->UpgradeDetails().MaxLevel - 1).CardsNeededForNextLevel;
        // The target is one card above the need: with 100 needed and 30 owned, 71 are added. From
        // 101 on nothing is, so a second run leaves the card alone.
        if (const int count = needed - card->CurrentState().Count + 1; count > 0) {
            cards->AddDoreviCard(*card, count);
        }
    }
}

DoreviSpecialOffersAggregator& Offers() {
    // `AddOffer` is called on the concrete class, so the registered aggregator must be a
    // `DoreviSpecialOffersAggregator`.
    return *GetService<ISpecialOffersAggregator>().As<DoreviSpecialOffersAggregator>();
}

} // namespace

/// Gives the console its shortcuts into the player's data, for as long as it exists.
class ProConsoleCommandHandler final : public Component {
public:
    static void Describe(Class<ProConsoleCommandHandler>& type) {
        type.Required("Gold", &Self::m_Gold).Required("Gems", &Self::m_Gems).Method("AddHero", &Self::AddHero);
    }

    void AddUnitCard(Ref<UnitCard> card, int count) { AddUnitCards(card->Id(), count); }
    void AddHero(Ref<Hero> hero) { GetService<IPlayerDorevi>()->AddHero(*hero); }

private:
    using Self = ProConsoleCommandHandler;

    void WhenCreated() override {
        Platform::CommandConsole& console = Platform::CommandConsole::Get();
        console.Register(this, "gold", "AMOUNT", "Command which adds x gold", &Self::AddGold);
        console.Register(this, "gems", "AMOUNT", "Command which adds x gems", &Self::AddGems);
        console.Register(this, "unit_card", "ID COUNT", "Command which adds x unit cards", &Self::AddUnitCards);
        console.Register(this, "spell_card", "ID COUNT", "Command which adds x spell cards", &Self::AddSpellCards);
        console.Register(this, "move_arena", "RANK", "Command which moves to arena", &Self::MoveToArena);
        // A second form of the same command: without a rank it goes one arena up.
        console.Register(this, "move_arena", "", "Command which moves up arena", &Self::MoveUpArena);
        console.Register(this, "max_out", "", "Command which max all units and spells", &Self::MaxOut);
        console.Register(this, "add_offer", "Arena|Multiple|Payment", "Command to add offer", &Self::AddOfferOfType);
        console.Register(this, "add_offer", "ID", "Command to add offer", &Self::AddOfferById);
        console.Register(this, "clearme", "", "Command to clear user data", &Self::ClearMe);
    }

    void WhenDestroyed() override { Platform::CommandConsole::Get().Unregister(this); }

    void AddGold(int gold) { AddTo(*m_Gold, gold); }
    void AddGems(int gems) { AddTo(*m_Gems, gems); }
    void AddUnitCards(int cardId, int count) { AddCards<IDoreviUnitCardService>(cardId, count); }
    void AddSpellCards(int cardId, int count) { AddCards<IDoreviSpellCardService>(cardId, count); }

    void MoveToArena(int arena) {
        const ArenaRankConfiguration& ranks = *GetService<IDoreviConfiguration>()->ArenaConfig();
        // The last entry is taken for the highest rank, so the definition must be in ascending
        // order.
        if (const int last = ranks.RanksDefinition.back().Rank; arena < 1 || arena > last) {
            throw ArgumentError(Format("The arena must be from 1 to {0}.", last));
        }
        const auto player = GetService<IPlayerDetails>();
        // The score is moved by the difference to the upper end of the range asked for with `arena
        // - 1`. If that is 400, a player with 250 gets 150 and one with 1000 gets -600, so the
        // command can lead down as well.
        player->AddScore(ranks.GetRange(arena - 1).TrophiesTo - player->Score());
    }

    // From the last arena this asks for one too many, which `MoveToArena` refuses: if the last is
    // 10, 11 throws.
    void MoveUpArena() { MoveToArena(GetService<IBattleProgressService>()->ArenaRank() + 1); }

    void MaxOut() {
        MaxOutCards<IDoreviUnitCardService>();
        MaxOutCards<IDoreviSpellCardService>();
    }

    void AddOfferOfType(OfferType type) { Offers().AddOffer(type); }
    void AddOfferById(const std::string& offerId) { Offers().AddOffer(offerId); }

    void ClearMe() {
        const auto bootstrap = FirebaseBoothstrap::Instance();
        if (!bootstrap) {
            throw Error("Use Clear only in Play mode!");
        }
        // Only started, not awaited: the command returns while the clearing may still be going on.
        bootstrap->ClearData(true);
    }

    Ref<GameCurrency> m_Gold;
    Ref<GameCurrency> m_Gems;
};

ENGINE_CLASS(ProConsoleCommandHandler, Component);

} // namespace Dorevi
