/*
 * Gives the profile tests direct access to the services of the running game, to stored records and
 * to ready-made events. Each accessor looks its service up anew, so it can be used again after a
 * restart, whereas heroes and stacks taken earlier should be fetched again.
 */
#pragma once

#include "battle/turns/CombatEvents.h"
#include "framework/currencies/GameCurrency.h"
#include "platform/storage/LocalStore.h"
#include "profile/cards/services/DoreviCardUnitService.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/opponents/IPlayerSetupFactory.h"
#include "profile/player/IPlayerDetails.h"
#include "profile/progress/IBattleProgressService.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Testing {

/// The running game, with short ways into the profile.
class ProfileFixture : public GameTest {
protected:
    static Dorevi::IPlayerDetails& Account() { return Service<Dorevi::IPlayerDetails>(); }
    static Dorevi::IPlayerDorevi& Roster() { return Service<Dorevi::IPlayerDorevi>(); }
    static Dorevi::IPlayerArmy& Army() { return Service<Dorevi::IPlayerArmy>(); }
    static Dorevi::IDoreviUnitCardService& Units() { return Service<Dorevi::IDoreviUnitCardService>(); }
    static Dorevi::BattleProgressState& Progress() { return Service<Dorevi::IBattleProgressService>().Progress(); }

    static int IdOf(std::string_view unit) { return Engine::Content::Get<Dorevi::UnitCard>(unit)->Id(); }
    // The card has to be in the army already. The result is the live stack, so setting its count
    // changes the profile itself.
    static Dorevi::CardUnitStack& Stack(std::string_view unit) { return *Engine::Ref(Army().Army().Find(IdOf(unit))); }
    // Goes through the event and not the currency object, so that whoever listens for the change
    // takes part. A negative amount spends.
    static void Gain(std::string_view currency, int amount) {
        Trigger(
            Dorevi::ChangeGameCurrencyEvent{.Change = {Engine::Content::Get<Zelkra::GameCurrency>(currency), amount}});
    }

    /// The announcement of a battle's end, in which nobody has fallen.
    static Dorevi::CombatEndedEvent Outcome(bool win) {
        auto& setups = Service<Dorevi::IPlayerSetupFactory>();
        const auto opponent = Service<Dorevi::IOpponentGeneratorService>().GetMeOpponent();
        return {.PlayerOneResult = {.Player = setups.ConstructDefaultPlayer(0)->Player(), .Win = win},
                .PlayerTwoResult = {.Player = setups.ConstructDefaultOpponent(1, opponent)->Player(), .Win = !win}};
    }

    /// While the game is closed.
    template <class Record>
    static Record Stored(const std::string& key) {
        return Engine::Json::Read<Record>(Platform::LocalStore::Get().GetString(key));
    }
    template <class Record>
    static void Store(const std::string& key, const Record& record) {
        Platform::LocalStore::Get().SetString(key, Engine::Json::Write(record));
    }
};

} // namespace Testing
