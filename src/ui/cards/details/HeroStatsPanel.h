#pragma once

#include "framework/core/Services.h"
#include "ui/cards/views/Elements.h"

namespace Zelkra {
class DynamicMaterialAnimator;
class TextResource;
}

namespace Dorevi {

class IPlayerHero;
class ITooltipService;

/// A hero's five stats against their caps, and what follows from them.
class HeroStatsPanel : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroStatsPanel>& type);

    void SetStats(const IPlayerHero& hero);

    /// The label of the stat with that `HeroStat` number.
    const Engine::Ref<Engine::Text>& StatText(int statNumber) const { return m_Rows.at(statNumber - 1).Text; }

protected:
    /// The label of the value that the stat drives.
    const Engine::Ref<Engine::Text>& EffectText(int statNumber) const { return m_Rows.at(statNumber - 1).Effect; }

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    struct Row {
        static void Describe(Engine::Class<Row>& type);

        Engine::Ref<Engine::Text> Text;
        Engine::Ref<Engine::Image> Fill;
        Engine::Ref<Engine::Text> Effect;
    };

    std::vector<Row> m_Rows; ///< In the order of the stats' numbers.
};

/// The points that are left, and a button for each stat.
class StatModificationPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<StatModificationPanel>& type);

    /// It hides unless a point can be added.
    void SetStatAdittion(const IPlayerHero& hero, bool additionAvaliable);
    void AddStat(int statNumber) { OnStatAdd.Raise(statNumber); }

    Engine::Event<int> OnStatAdd;

private:
    Engine::Ref<Engine::Text> m_StatsToDistribute;
    std::vector<Engine::Ref<Engine::Button>> m_Buttons; ///< In the order of the stats' numbers.
};

class HeroLevelUpStatsPanel final : public HeroStatsPanel, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<HeroLevelUpStatsPanel>& type);

    void Initialize(IDoreviGameContext& context) override;

    void SetStats(const IPlayerHero& hero, bool additionAvailable);
    /// Explains the stat with that number, if there is one.
    void InfoClick(int stat);

    Engine::Event<int> OnStatAdd;

private:
    Engine::Ref<StatModificationPanel> m_StatModificationPanel;
    Engine::Ref<Engine::Text> m_MaxLevel;
    Engine::Ref<Zelkra::TextResource> m_InfoStatDescriptions;
    Engine::Ref<ITooltipService> m_TooltipService;
};

} // namespace Dorevi
