/*
 * Shows a hero in two sizes: a detailed view where points can be spent on stats, and a smaller one
 * with stats and army for choosing among heroes. In the detailed view a click on a stat reaches
 * `SpendPoint`, which changes the hero, draws everything again and then tells its own listeners.
 * In the list, each entry's click is passed on by the panel that holds it.
 */
#include "ui/cards/details/HeroDetails.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "roster/heroes/Hero.h"
#include "roster/heroes/IPlayerHero.h"
#include "ui/cards/details/AbilitiesPanel.h"
#include "ui/cards/details/ArmyPanels.h"
#include "ui/cards/details/HeroLevelDetails.h"
#include "ui/cards/details/HeroStatsPanel.h"
#include "ui/cards/views/HeroHeaders.h"

using namespace Engine;

namespace Dorevi {

void HeroModificationDetails::Describe(Class<HeroModificationDetails>& type) {
    type.Required("HeroHeader", &HeroModificationDetails::m_HeroHeader)
        .Required("LevelDetails", &HeroModificationDetails::m_LevelDetails)
        .Required("LevelUpStats", &HeroModificationDetails::m_LevelUpStats)
        .Required("Abilities", &HeroModificationDetails::m_Abilities)
        .Field("HeroType", &HeroModificationDetails::m_HeroType);
}
ENGINE_CLASS(HeroModificationDetails, Component);

// To be paired with `DeInitialize`, which takes the subscription back; a second call without it
// would subscribe again.
void HeroModificationDetails::Initialize(IDoreviGameContext& context) {
    m_LevelUpStats->Initialize(context);
    m_LevelUpStats->OnStatAdd.Subscribe(this, &HeroModificationDetails::SpendPoint);
}

void HeroModificationDetails::DeInitialize() {
    m_LevelUpStats->OnStatAdd.UnsubscribeAll(this);
}

void HeroModificationDetails::SetDetails(std::shared_ptr<IPlayerHero> hero) {
    m_Hero = std::move(hero);
    m_HeroHeader->SetHero(*m_Hero, 0);
    m_LevelDetails->SetHero(*m_Hero);
    m_Abilities->Create(*m_Hero);
    ShowSprite(m_HeroType, m_Hero->Hero()->Type()->Icon);
    // The flag is read from the hero on each call, so it follows the points left after every one
    // spent.
    m_LevelUpStats->SetStats(*m_Hero, m_Hero->StatsToDistribute() > 0);
}

void HeroModificationDetails::SpendPoint(int statNumber) {
    // The hero changes first, because `SetDetails` reads all it shows from the hero.
    m_Hero->AddStat(statNumber);
    SetDetails(m_Hero);
    const Ref<Transform> label = m_LevelUpStats->StatText(statNumber)->GetTransform();
    // Ends a punch still running on this label, so that quick clicks do not start the next one
    // from a half-changed scale.
    Tweens::Complete(label);
    Tweens::PunchScale(label, Vector3(0.35f), 0.35f, 6);
    Audio::Play("sounds/buff");
    // Raised last, when hero and panel already agree.
    OnStatAdd.Raise(m_Hero, statNumber);
}

void HeroDetailsPanel::Describe(Class<HeroDetailsPanel>& type) {
    type.Required("HeroHeader", &HeroDetailsPanel::m_HeroHeader)
        .Required("HeroStats", &HeroDetailsPanel::m_HeroStats)
        .Required("HeroArmy", &HeroDetailsPanel::m_HeroArmy)
        .Method("Click", &HeroDetailsPanel::Click);
}
ENGINE_CLASS(HeroDetailsPanel, Component);

// The hero must not be null. The army is taken as it is now, so later changes need another call.
void HeroDetailsPanel::SetHero(std::shared_ptr<IPlayerHero> hero) {
    m_Hero = std::move(hero);
    m_HeroHeader->SetHero(*m_Hero, 0);
    m_HeroStats->SetStats(*m_Hero);
    m_HeroArmy->Create(m_Hero->GetArmy());
}

void SelectHeroPanel::Describe(Class<SelectHeroPanel>& type) {
    type.Include<GenericItemPanel>();
}
ENGINE_CLASS(SelectHeroPanel, Component);

void SelectHeroPanel::SetupPrefab(const std::shared_ptr<IPlayerHero>& hero, HeroDetailsPanel& view) {
    view.SetHero(hero);
    Relay(view.OnClick, this, OnSellectlClick);
}

} // namespace Dorevi
