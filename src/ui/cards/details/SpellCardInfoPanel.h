#pragma once

#include "roster/cards/SpellCard.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class DynamicHeroSpell;
class HeroSpell;
class UnitUpgradePanel;

/// A spell's figures, and in green what its next level changes.
class SpellCardInfoPanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<SpellCardInfoPanel>& type);

    void SetSpell(std::shared_ptr<Zelkra::IConcreteCard> spellCard, const DynamicHeroSpell& spellInfo);
    /// One that is not owned, at level 1.
    void SetSpell(const SpellCard& spell, const HeroSpell& spellTemplate);
    void SetDetails(const HeroSpell& spell, const SpellCardStats& stats, const SpellCardStats* addionalStats);

    /// For the spell shown, just after it has gained a level. Showing a spell ends it.
    void UpgradeEffect(std::shared_ptr<DynamicHeroSpell> spellInfo);

    Engine::Event<std::shared_ptr<Zelkra::IConcreteCard>> OnUpgradeClick;

private:
    void WhenStarted() override;
    void WhenDisabled() override { m_Effect.Kill(); }

    Engine::Ref<Engine::Text> m_ManaText;
    Engine::Ref<Engine::Text> m_SpellType;
    Engine::Ref<Engine::Text> m_AmountText;
    Engine::Ref<Engine::Text> m_DurationText;
    Engine::Ref<Engine::ParticleSystem> m_ManaUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> m_AmountUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> m_DurationUpgradeParticles;
    Engine::Ref<Engine::SceneObject> m_DurationParent;
    Engine::Ref<Engine::SceneObject> m_AmountParent;
    Engine::Ref<UnitUpgradePanel> m_UpgradeDetails; ///< Optional.

    std::shared_ptr<Zelkra::IConcreteCard> m_SpellCard;
    Engine::Tween m_Effect;
    // What the next level improves, as last shown.
    int m_ManaDelta = 0; ///< Positive if it gets cheaper.
    float m_AmountDelta = 0;
    int m_DurationDelta = 0;
};

} // namespace Dorevi
