#pragma once

#include "framework/components/Panels.h"
#include "ui/battle/panels/HeroSpellPrefab.h"
#include "ui/battle/panels/PopAnimation.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Dorevi {

/// Opens the spell book, and shows the hero's mana.
class SpellBookButton final : public Engine::Component {
public:
    static void Describe(Engine::Class<SpellBookButton>& type);

    const Engine::Ref<Engine::Button>& GetButton() const { return m_Button; }
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void Refresh(int mana, int maxMana, bool animate);
    void SpellBookClick() { OnSpellBooClick.Raise(); }

    Engine::Event<> OnSpellBooClick;

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::SceneObject> m_Opened; ///< The picture while it can be pressed.
    Engine::Ref<Engine::SceneObject> m_Closed;
    Engine::Ref<Engine::Text> m_ManaText;
    Engine::Ref<Engine::Image> m_MannaFill; ///< Optional.
    Engine::Ref<Zelkra::DynamicMaterial> m_ManaDM;
};

/// The hero's spells, of which those that cannot be cast now are greyed.
class HeroSpellBookPanel final : public Zelkra::GenericItemPanel<std::shared_ptr<DynamicHeroSpell>, HeroSpellPrefab> {
public:
    static void Describe(Engine::Class<HeroSpellBookPanel>& type);

    void Init(const std::vector<std::shared_ptr<DynamicHeroSpell>>& spells, int manaRemainig, int manaTotal,
              bool turnAlreadyCast);
    bool Visible() const { return m_Pop.IsShown(); }
    void Show(float seconds) { m_Pop.Show(GetTransform(), seconds); }
    void Hide(float seconds) { m_Pop.Hide(GetTransform(), seconds); }
    void Close() { Hide(0.15f); }
    /// The entry of the spell card with that id, or none.
    Engine::Ref<HeroSpellPrefab> GetSpell(int id) const;

    HeroSpellPrefab::SpellEvent OnSpellClick;
    HeroSpellPrefab::SpellEvent OnSpellInfoClick;

private:
    void SetupPrefab(const std::shared_ptr<DynamicHeroSpell>& spell, HeroSpellPrefab& entry) override;

    // All optional.
    Engine::Ref<Engine::Text> m_Mana;
    Engine::Ref<Engine::Image> m_ManaFill;
    Engine::Ref<Engine::SceneObject> m_CastLock;
    PopAnimation m_Pop;
};

} // namespace Dorevi
