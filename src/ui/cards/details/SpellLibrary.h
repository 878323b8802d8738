/*
 * Declares the views for a hero's spells: the slots the hero carries and the library to choose
 * from. The library takes one LibrarySpells per group and shows each through a SpellChosePanel,
 * which holds a HeroSpellBookPanel for the spells themselves. A click is offered as an
 * OnSpellClick event at panel, group and library level, so a listener can attach to whichever it
 * holds. SpellInfoDetail stands apart and shows a single spell with its cost.
 */
#pragma once

#include "ui/battle/panels/HeroSpellPrefab.h"
#include "ui/cards/details/ArmyPanels.h"

namespace Dorevi {

class HeroSpellBookPanel;

/// The spells that a hero carries, and its empty slots.
class HeroSpellsPanel final : public PaddedItemPanel<std::shared_ptr<DynamicHeroSpell>, HeroSpellSlot> {
public:
    static void Describe(Engine::Class<HeroSpellsPanel>& type);

    HeroSpellPrefab::SpellEvent OnRemoveClick;
    HeroSpellPrefab::SpellEvent OnSpellClick;

private:
    void SetupPrefab(const std::shared_ptr<DynamicHeroSpell>& spell, HeroSpellSlot& view) override;
};

/// The spells of one spell level.
struct LibrarySpells {
    int Level = 0;
    std::vector<std::shared_ptr<DynamicHeroSpell>> Spells;
};

/// One group of the library, covered while the hero's magic is below its level.
class SpellChosePanel final : public Engine::Component {
public:
    static void Describe(Engine::Class<SpellChosePanel>& type);

    void Setup(const std::vector<std::shared_ptr<DynamicHeroSpell>>& spells, int level);
    // The level itself is enough to open the group: with m_Level 3, a stat of 2 leaves the cover
    // on and a stat of 3 takes it off.
    void Refresh(int magiStat) { m_UnavailablePanel->SetActive(magiStat < m_Level); }

    HeroSpellPrefab::SpellEvent OnSpellClick;

private:
    Engine::Ref<Engine::Text> m_SpellLevel;
    Engine::Ref<HeroSpellBookPanel> m_SpellBookPanel;
    Engine::Ref<Engine::SceneObject> m_UnavailablePanel;
    // At the initial 0 no stat of zero or more covers the group.
    int m_Level = 0;
};

class SpellLibraryPanel final : public Zelkra::GenericItemPanel<LibrarySpells, SpellChosePanel> {
public:
    static void Describe(Engine::Class<SpellLibraryPanel>& type);

    void SetMagicStat(int statValue);

    HeroSpellPrefab::SpellEvent OnSpellClick;

private:
    void SetupPrefab(const LibrarySpells& group, SpellChosePanel& view) override;
};

/// One spell of the library, with its price.
class SpellInfoDetail final : public Engine::Component {
public:
    static void Describe(Engine::Class<SpellInfoDetail>& type);

    void SetSpell(std::shared_ptr<DynamicHeroSpell> spell, bool isUnlocked, float cost);
    // Null until a spell has been set.
    const std::shared_ptr<DynamicHeroSpell>& Spell() const { return m_Spell; }

private:
    Engine::Ref<Engine::Text> m_SpellName;
    Engine::Ref<Engine::Text> m_SpellDescription;
    Engine::Ref<Engine::Text> m_SpellCost;
    Engine::Ref<Engine::Image> m_SpellIcon;
    Engine::Ref<Engine::Button> m_AdddButton;
    std::shared_ptr<DynamicHeroSpell> m_Spell;
};

} // namespace Dorevi
