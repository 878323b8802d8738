#pragma once

// What a regular player does in a sitting. Each habit reads the game's services to decide, and acts only by taps. It
// finds its own way to its screen, does nothing if nothing is due, and can be begun again after an interruption.

namespace Playtest {

class Player;

/// Opens the chests that are ready, and sets the next one unlocking.
void TendChests(Player& player);
/// Claims the daily gifts, and the quests and goals that are done.
void ClaimRewards(Player& player);
/// Buys the cards that the shop offers for gold: those of the army, and others while gold is plentiful.
void BuyCards(Player& player);
/// Fields the strongest stacks.
void FieldArmy(Player& player);
/// Spends gold on the fielded units and the spells, the best bargain first.
void UpgradeCards(Player& player);
void SpendHeroPoints(Player& player);
/// Takes what can be had on the world map, and fights the monsters that are weaker than the army until one wins.
void Explore(Player& player);
/// Tries the next level; after a defeat, only once the army has grown.
void Campaign(Player& player);
/// One fight, unless the army is hurt and there is no gold to heal it.
void FightInArena(Player& player);

/// From the popup before a fight, if it shows, to the end of all that the fight brings. Tells whether it took place.
bool HealAndFight(Player& player);
/// Some seconds of the battle on screen: on auto-battle, or by hand where that is not offered. A skipper gives up the
/// action of its unit on turn instead.
void PlayBattle(Player& player);

/// Of the fielded stacks at full strength, on the scale by which opponents are sized.
float ArmyPower();
int Balance(const char* currency);
/// What is left after putting enough aside to heal the army.
int SpareGold();

} // namespace Playtest
