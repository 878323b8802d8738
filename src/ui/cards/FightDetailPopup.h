#pragma once

#include "framework/core/Services.h"
#include "framework/screens/BasePopupScreen.h"
#include "profile/army/CardUnitStack.h"
#include "profile/opponents/IOpponentGeneratorService.h"

namespace Engine {
class Dropdown;
}

namespace Dorevi {

class ArmyPanel;
class CardsPlayerHero;
class FightDetailNavigationPanel;
class HeroArmyCardsPanel;
class HeroArmyUnitInfoPanel;
class HeroHeader;
class HeroModificationDetails;
class IAdEventRequest;
class IDoreviConfiguration;
class IInterstitialInfoService;
class IPlayerArmy;
class IPlayerDorevi;
class IPlayerSetupFactory;
class IPlayerSpellBook;
class PlayerSpellLibraryPanel;
class UnitArmyCardPanel;
struct BattleStatistics;

/// Prepares a fight in one place: the hero, the army and the spells, beside the opponent's.
///
/// The fight is a practice: it grants nothing, and the army, the hero's mana and the record come out of it as they went
/// in.
class FightDetailPopup final : public Zelkra::BasePopupScreen, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<FightDetailPopup>& type);

    void Initialize(IDoreviGameContext& context) override;

    FightDetailPopup& WithParams(GeneratedOponent oponent);

    /// Against the opponent that it shows.
    void FightClick();
    void ArmyClick();
    void SpellClick();

    void SetupHeroInventory() { FillArmy(); }
    /// The arena rank that opens that spell slot.
    int GetSpellSlotUnlockValue(int index) const;

private:
    void SetUp();
    void ChangeHero(int index);
    /// In the order of the army, which thereby becomes the order of its positions.
    void FillArmy();
    void ShowUnit(ArmyStackCard card);
    void HealByVideo(ArmyStackCard card);
    void OnGameFinished(const BattleStatistics& statistics);

    Engine::Ref<HeroHeader> m_OponentPanel;
    Engine::Ref<ArmyPanel> m_OponentArmy;
    Engine::Ref<FightDetailNavigationPanel> m_Navigation;
    Engine::Ref<HeroArmyCardsPanel> m_HeroArmy;
    Engine::Ref<UnitArmyCardPanel> m_ArmyCardsPanel;
    Engine::Ref<PlayerSpellLibraryPanel> m_SpellLibrary;
    Engine::Ref<HeroArmyUnitInfoPanel> m_UnitInfoPanel;
    Engine::Ref<HeroModificationDetails> m_HeroPanel;
    Engine::Ref<Engine::Dropdown> m_HeroSelector;

    GeneratedOponent m_Oponent;
    std::shared_ptr<CardsPlayerHero> m_Leader; ///< The player's hero in the running fight.
    int m_LeaderMana = 0;                      ///< Its mana before that fight.
    Engine::Ref<IPlayerArmy> m_PlayerArmy;
    Engine::Ref<IPlayerDorevi> m_PlayerDorevi;
    Engine::Ref<IDoreviConfiguration> m_Configuration;
    Engine::Ref<IPlayerSetupFactory> m_PlayerSetups;
    Engine::Ref<IPlayerSpellBook> m_PlayerSpellBook;
    Engine::Ref<IInterstitialInfoService> m_InterstitialInfoService;
    Engine::Ref<IAdEventRequest> m_AdRequestorService;
};

} // namespace Dorevi
