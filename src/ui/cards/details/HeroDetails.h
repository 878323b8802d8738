/*
 * Declares three components that put heroes on screen and report what the player does through
 * events. One shows a single hero and lets stat points be spent, one shows a hero as a choice, and
 * the last is an item panel that pairs heroes with such choice views. The two single-hero views
 * share ownership of the hero they show.
 */
#pragma once

#include "framework/components/Panels.h"
#include "framework/core/Services.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

// Names are enough here, because the members below hold these types through Ref or shared_ptr.
// Code that calls into them must include their own headers.
class AbilitiesPanel;
class ArmyPanel;
class FractionHeroHeader;
class HeroLevelDetails;
class HeroLevelUpStatsPanel;
class HeroStatsPanel;
class IPlayerHero;

/// All about a hero, whose stat points can be spent here.
class HeroModificationDetails final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<HeroModificationDetails>& type);

    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override;

    void SetDetails(std::shared_ptr<IPlayerHero> hero);
    const Engine::Ref<HeroLevelUpStatsPanel>& LevelUpStats() const { return m_LevelUpStats; }

    Engine::Event<Engine::Ref<IPlayerHero>, int> OnStatAdd; ///< After the point is spent, with the stat's number.

private:
    void SpendPoint(int statNumber);

    Engine::Ref<FractionHeroHeader> m_HeroHeader;
    Engine::Ref<HeroLevelDetails> m_LevelDetails;
    Engine::Ref<HeroLevelUpStatsPanel> m_LevelUpStats;
    Engine::Ref<AbilitiesPanel> m_Abilities;
    Engine::Ref<Engine::Image> m_HeroType;
    std::shared_ptr<IPlayerHero> m_Hero;
};

/// A hero with its stats and its army, to be chosen.
class HeroDetailsPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroDetailsPanel>& type);

    void SetHero(std::shared_ptr<IPlayerHero> hero);
    // Passes on the stored hero, which is null until one has been set.
    void Click() { OnClick.Raise(m_Hero); }

    Engine::Event<std::shared_ptr<IPlayerHero>> OnClick;

private:
    Engine::Ref<FractionHeroHeader> m_HeroHeader;
    Engine::Ref<HeroStatsPanel> m_HeroStats;
    Engine::Ref<ArmyPanel> m_HeroArmy;
    std::shared_ptr<IPlayerHero> m_Hero;
};

class SelectHeroPanel final : public Zelkra::GenericItemPanel<std::shared_ptr<IPlayerHero>, HeroDetailsPanel> {
public:
    static void Describe(Engine::Class<SelectHeroPanel>& type);

    Engine::Event<std::shared_ptr<IPlayerHero>> OnSellectlClick;

private:
    // Called with one hero and the view that is to show it.
    void SetupPrefab(const std::shared_ptr<IPlayerHero>& hero, HeroDetailsPanel& view) override;
};

} // namespace Dorevi
