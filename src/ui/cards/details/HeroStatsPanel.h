#pragma once

#include "framework/core/Services.h"
#include "ui/cards/views/Elements.h"

#include <array>

namespace Zelkra {
class DynamicMaterialAnimator;
class TextResource;
} // namespace Zelkra

namespace Dorevi {

class IPlayerHero;
class ITooltipService;

/// A hero's five stats against their caps, and what follows from them.
class HeroStatsPanel : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroStatsPanel>& type);

    void SetStats(const IPlayerHero& hero);

    /// The label of the stat with that `HeroStat` number.
    Engine::Ref<Engine::Text> StatText(int statNumber) const;

protected:
    /// The label of the value that the stat drives.
    Engine::Ref<Engine::Text> EffectText(int statNumber) const;

private:
    Engine::Ref<Engine::Text> m_AttackText;
    Engine::Ref<Engine::Image> m_AttackFill;
    Engine::Ref<Engine::Text> m_DefenseText;
    Engine::Ref<Engine::Image> m_DefenseFill;
    Engine::Ref<Engine::Text> m_LuckText;
    Engine::Ref<Engine::Image> m_LuckFill;
    Engine::Ref<Engine::Text> m_LeadershipText;
    Engine::Ref<Engine::Image> m_LeadershipFill;
    Engine::Ref<Engine::Text> m_MagicText;
    Engine::Ref<Engine::Image> m_MagicFill;
    Engine::Ref<Engine::Text> m_AttackBonusText;
    Engine::Ref<Engine::Text> m_DefenseBonusText;
    Engine::Ref<Engine::Text> m_CriticalHitText;
    Engine::Ref<Engine::Text> m_MoraleText;
    Engine::Ref<Engine::Text> m_MaxManaTExt;
};

/// The points that are left, and a button for each stat.
class StatModificationPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<StatModificationPanel>& type);

    /// It hides unless a point can be added.
    void SetStatAdittion(const IPlayerHero& hero, bool additionAvaliable);
    void AddStat(int statNumber) { OnStatAdd.Raise(statNumber); }
    /// In the order of the stats' numbers.
    std::array<Engine::Ref<Engine::Button>, 5> Buttons() const {
        return {m_AttackButton, m_DefenseButton, m_LuckButton, m_LeadershipButtonButton, m_MagicButtonButton};
    }

    Engine::Event<int> OnStatAdd;

private:
    Engine::Ref<Engine::Text> m_StatsToDistribute;
    // Each may have a `DynamicMaterialAnimator` beside it, which runs while it can be pressed.
    Engine::Ref<Engine::Button> m_AttackButton;
    Engine::Ref<Engine::Button> m_DefenseButton;
    Engine::Ref<Engine::Button> m_LuckButton;
    Engine::Ref<Engine::Button> m_LeadershipButtonButton;
    Engine::Ref<Engine::Button> m_MagicButtonButton;
};

class HeroLevelUpStatsPanel final : public HeroStatsPanel, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<HeroLevelUpStatsPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

    void SetStats(const IPlayerHero& hero, bool additionAvailable);
    /// Explains the stat with that number, if there is one.
    void InfoClick(int stat);
    const Engine::Ref<Dorevi::StatModificationPanel>& StatModificationPanel() const { return m_StatModificationPanel; }

    Engine::Event<int> OnStatAdd;

private:
    Engine::Ref<Dorevi::StatModificationPanel> m_StatModificationPanel;
    Engine::Ref<Engine::Text> m_MaxLevel;
    Engine::Ref<Zelkra::TextResource> m_InfoStatDescriptions;
    Engine::Ref<ITooltipService> m_TooltipService;
};

} // namespace Dorevi
