#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Zelkra {
class DynamicMaterial;
}

namespace Dorevi {

class DynamicHeroSpell;
class GameCardHeader;

/// A spell with its cost.
class HeroSpellPrefab : public Engine::Component {
public:
    using SpellEvent = Engine::Event<Engine::Ref<HeroSpellPrefab>, Engine::Ref<DynamicHeroSpell>>;

    static void Describe(Engine::Class<HeroSpellPrefab>& type);

    const std::shared_ptr<DynamicHeroSpell>& Spell() const { return m_Spell; }
    const Engine::Ref<GameCardHeader>& CardDetails() const { return m_CardDetails; }
    void SetSpell(std::shared_ptr<DynamicHeroSpell> spell);
    /// Greys and covers it if that is too little. It still reports taps.
    void SetRemainingMana(int mana);

    void OnClick();
    void InfoClick();

    SpellEvent OnSpellClick;
    SpellEvent OnSpellInfoClick;

private:
    void SetAvailable(bool available);

    Engine::Ref<GameCardHeader> m_CardDetails;
    Engine::Ref<Engine::Text> m_Cost;
    Engine::Ref<Engine::SceneObject> m_UnavailablePanel;
    std::vector<Engine::Ref<Zelkra::DynamicMaterial>> m_DesaturateOnUnactive;
    float m_DeactivatedBrightness = -0.2f;
    std::shared_ptr<DynamicHeroSpell> m_Spell;
};

/// The same with a button that removes it.
class HeroSpellSlot final : public HeroSpellPrefab {
public:
    static void Describe(Engine::Class<HeroSpellSlot>& type);

    void RemoveClick();

    SpellEvent OnRemoveClick;
};

} // namespace Dorevi
