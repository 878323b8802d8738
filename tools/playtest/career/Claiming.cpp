// Habits that take what the hub and the shop have to give.

#include "economy/shop/IShopCardOffersService.h"
#include "framework/currencies/GameCurrency.h"
#include "playtest/Sight.h"
#include "playtest/career/Habits.h"
#include "playtest/career/Player.h"
#include "profile/heroes/CardsPlayerHero.h"
#include "profile/player/IPlayerDetails.h"
#include "roster/cards/UnitCard.h"
#include "ui/rewards/DoreviChestSlot.h"
#include "ui/shop/widgets/CardPurchaseSlots.h"

using namespace Dorevi;
using namespace Engine;
using Zelkra::ChestSlotState;

namespace Playtest {
namespace {

/// Gems that are kept for the maps' tolls.
constexpr int s_GemReserve = 60;
/// A chest that unlocks within so many seconds is waited for.
constexpr float s_ShortWait = 12;

// Returns the first slot in that state, or null if there is none.
Ref<DoreviChestSlot> SlotThatIs(ChestSlotState state) {
    const std::vector<Ref<DoreviChestSlot>> slots = Scenes::FindComponents<DoreviChestSlot>();
    const auto* slot = FindIf(slots, [&](const auto& each) { return each->State() == state; });
    return slot ? *slot : nullptr;
}

/// Tells whether any slot needed a tap.
bool TendSlot(Player& player) {
    // The cases are tried in order: a chest that is already open, then one that can begin to
    // unlock, then gems for one that is unlocking. A call handles one chest, and TendChests calls
    // again, so the slots are looked up afresh each time.
    const Ref<DoreviChestSlot> unlocking = SlotThatIs(ChestSlotState::Unlocking);
    if (const Ref<DoreviChestSlot> open = SlotThatIs(ChestSlotState::Unlocked)) {
        player.Tap(open->GetSceneObject());
        player.WaitFor("ChestRewardPopup");
        player.Did("opens a chest");
    } else if (const Ref<DoreviChestSlot> waiting = SlotThatIs(ChestSlotState::ReadyForUnlock)) {
        player.Tap(waiting->GetSceneObject());
        // Without this check TendChests could tap the same slot without end, since it would still
        // be found ready on the next call.
        if (waiting->State() == ChestSlotState::ReadyForUnlock) {
            throw Error("the chest did not begin to unlock");
        }
        (void)player.GetGame().RunUntil([&] { return waiting->Unlocked(); }, s_ShortWait);
    } else if (unlocking && !SlotThatIs(ChestSlotState::Empty) &&
               unlocking->SpeedUpCost <= Balance("Gems") - s_GemReserve) {
        // Reached only if no slot is empty and the reserve of 60 gems stays whole: a cost of 12
        // needs a balance of 72. The cost is noted before the tap, which changes the slot's state.
        const int cost = unlocking->SpeedUpCost;
        player.Tap(unlocking->GetSceneObject());
        player.TapIfThere("Content/Unlock");
        player.WaitFor("ChestRewardPopup");
        player.Did(Format("opens a chest for {0} gems", cost));
    } else {
        return false;
    }
    player.Settle();
    return true;
}

// Prefers cards of units that the hero already fields: such a card may take all the spare gold,
// while another at 100 gold needs 800 to spare. A card that is not a unit's counts as not fielded.
bool IsWorthBuying(const ShopCardOffer& offer) {
    constexpr int Plenty = 8; // Times the price.
    const auto unit = std::dynamic_pointer_cast<DoreviUnitCard>(offer.Card);
    const bool isFielded = unit && GetService<IPlayerDorevi>()->PlayerHero()->Units()->Find(unit->Id());
    return !offer.Purchased && offer.Cost.Currency->AssetName() == "Gold" &&
           offer.Cost.Value * (isFielded ? 1 : Plenty) <= SpareGold();
}

/// A page of a popup that a tile of the hub opens.
struct RewardPage {
    const char* Tile;
    const char* Popup;
    const char* Tab; ///< If it has tabs.
    const char* Claim;
};

/// Tells whether there was a reward.
bool ClaimOne(Player& player, const RewardPage& page) {
    // After a claim the popup may still be on top and is then used again; otherwise the way to it
    // starts from the hub.
    if (TopViewName() != page.Popup) {
        player.GoHome();
        if (!player.TapIfThere(Format("BattleScreen/{0}", page.Tile))) {
            return false;
        }
        player.WaitFor(page.Popup);
    }
    if (page.Tab) {
        // Tapped even if the popup was already open, because the three Quests pages share one
        // popup and differ only in their tab.
        player.TapIfThere(Format("Content/Tabs/{0}", page.Tab));
    }
    // Having no claim button to tap is what ends the page's loop in ClaimRewards.
    if (!player.TapIfThere(page.Claim)) {
        return false;
    }
    player.WaitFor("ChestRewardPopup");
    player.Did(Format("claims a reward under {0}", page.Tile));
    player.Settle();
    return true;
}

} // namespace

void ClaimRewards(Player& player) {
    static constexpr RewardPage Pages[] = {{"Daily", "DailyRewardsPopup", nullptr, "Gift/Claim"},
                                           {"Goals", "DailyQuestsPopup", nullptr, "Claim"},
                                           {"Quests", "QuestsPopup", "Daily", "Claim"},
                                           {"Quests", "QuestsPopup", "Weekly", "Claim"},
                                           {"Quests", "QuestsPopup", "Monthly", "Claim"}};
    for (const RewardPage& page : Pages) {
        // Repeats until the page has nothing left to claim, as one page can hold several rewards.
        while (ClaimOne(player, page)) {
        }
    }
}

void BuyCards(Player& player) {
    for (const std::shared_ptr<ShopCardOffer>& offer :
         CardOfferList(GetService<IShopCardOffersService>()->GetOffers())) {
        // Judged anew for each offer, since an earlier purchase lowers the spare gold. The shop is
        // visited only for an offer that passes.
        if (!IsWorthBuying(*offer) || !player.Visit("Shop", "ShopScreen")) {
            continue;
        }
        for (const Ref<CardPurchaseSlot>& slot : Scenes::FindComponents<CardPurchaseSlot>()) {
            // Compares pointers, so the slot must hold the very offer that the service handed out,
            // not an equal copy.
            if (slot->Offer() == offer) {
                player.Tap(slot->GetSceneObject());
            }
        }
        player.WaitFor("SchopItemDetailPopup");
        player.Tap("CardPage/Buy");
        player.Settle();
        // The offer itself tells whether the purchase went through. After the throw a caller may
        // run the habit again, and offers already bought are then passed over.
        if (!offer->Purchased) {
            throw Error(offer->Card->Name() + " was not sold");
        }
        player.Did(Format("buys {0} {1} for {2} gold", offer->Count, offer->Card->Name(), offer->Cost.Value));
    }
}

void TendChests(Player& player) {
    player.GoHome();
    // Each of these two chests is claimed at most once in a call, before the slots are tended.
    for (const char* claim : {"KillerChest/Claim", "SlayerChest/Claim"}) {
        if (player.TapIfThere(claim)) {
            player.WaitFor("ChestRewardPopup");
            player.Did("opens a chest that kills have filled");
            player.Settle();
        }
    }
    while (TendSlot(player)) {
    }
}

} // namespace Playtest
