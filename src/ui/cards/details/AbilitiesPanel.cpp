/*
 * Gathers the abilities of a unit card, an army stack, a battle unit or a hero and builds one
 * child view for each. The `Create` overloads differ only in how they fill the list; they all end
 * in `Show`, which replaces the earlier views. Each view then sets its own icon, texts and locked
 * look. Clicks leave through one static event, so a listener hears those of every panel, not of
 * one.
 */
#include "ui/cards/details/AbilitiesPanel.h"

#include "battle/units/IUnit.h"
#include "battle/units/IUnitTemplate.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Showing.h"
#include "engine/canvas/Text.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "framework/visuals/DynamicMaterial.h"
#include "profile/army/CardUnitStack.h"
#include "roster/cards/UnitCard.h"
#include "roster/heroes/IPlayerHero.h"

using namespace Engine;
using namespace Zelkra;
using Zelkra::MonoExtensions::SetActive;

namespace Dorevi {

namespace {

// No entity level is passed on, so `AnyLevel` applies and none of these comes out locked. `level`
// is merely recorded as the unlock level of each.
std::vector<Ability> Unlocked(const UnitStats& stats, int level) {
    std::vector<Ability> abilities;
    for (const UnitAbilityStats& ability : stats.Abilities) {
        abilities.push_back(AbilitiesPanel::CreateAbility(ability, level));
    }
    return abilities;
}

} // namespace

void AbilityPrefab::Describe(Class<AbilityPrefab>& type) {
    type.Field("PanelDM", &AbilityPrefab::m_PanelDM)
        .Field("IconDM", &AbilityPrefab::m_IconDM)
        .Required("Icon", &AbilityPrefab::m_Icon)
        .Field("Overlay", &AbilityPrefab::m_Overlay)
        .Field("Name", &AbilityPrefab::m_Name)
        .Field("Description", &AbilityPrefab::m_Description)
        .Field("UnlockText", &AbilityPrefab::m_UnlockText)
        .Field("DescribedWhileLocked", &AbilityPrefab::m_DescribedWhileLocked)
        .Method("Click", &AbilityPrefab::Click);
}
ENGINE_CLASS(AbilityPrefab, Component);

void AbilityPrefab::SetAbility(Dorevi::Ability ability) {
    m_Ability = std::move(ability);
    m_Icon->SetSprite(m_Ability.Icon ? m_Ability.Icon : GetDefaultIcon(m_Ability));
    ShowText(m_Name, m_Ability.Name);
    ShowText(m_Description, m_Ability.Description);
    SetLocked(m_Ability.Locked);
    // An unlocked ability leaves the unlock text as it was.
    if (m_Ability.Locked) {
        ShowText(m_UnlockText, m_Ability.UnlockLevel);
    }
}

// Changes the look alone: `m_Ability.Locked` keeps its value, so this can also be called later to
// lift the lock from a view already filled.
void AbilityPrefab::SetLocked(bool locked) {
    SetActive(m_Description, !locked || m_DescribedWhileLocked);
    SetActive(m_Overlay, locked);
    // Both materials must be set, or neither is touched. Unlocking puts the values back to 0, so a
    // view can go either way.
    if (m_PanelDM && m_IconDM) {
        m_IconDM->SetSaturation(locked ? -1 : 0);
        m_PanelDM->SetSaturation(locked ? -1 : 0);
        m_PanelDM->SetBrightnessAddictive(locked ? -0.3f : 0);
    }
}

Ref<Sprite> AbilityPrefab::GetDefaultIcon(const Dorevi::Ability& ability) {
    return ability.Type ? ability.Type->Icon : nullptr;
}

void AbilitiesPanel::Describe(Class<AbilitiesPanel>& type) {
    type.Required("Prefab", &AbilitiesPanel::m_Prefab);
}
ENGINE_CLASS(AbilitiesPanel, Component);

void AbilitiesPanel::Create(const DoreviUnitCard& card) {
    // Current abilities get the card's present level as their unlock level, not the level that
    // first brought them.
    std::vector<Ability> abilities = Unlocked(card.CurrentAtributes(), card.CurrentAtributes().Level);
    std::vector<LockedAbility> future = card.GetFutureAbilities();
    SortBy(future, &LockedAbility::UnlockLevel);
    for (const LockedAbility& ability : future) {
        abilities.push_back(CreateAbility(ability.AbilityStats, ability.UnlockLevel, card.CurrentState().Level));
    }
    Show(abilities);
}

void AbilitiesPanel::Create(const ArmyStackCard& unit) {
    Create(*unit.Card);
}

void AbilitiesPanel::Create(const IPlayerHero& hero) {
    // The hero's list is shown as it comes, with whatever locked flags it carries.
    Show(hero.GetAbilitiesList());
}

void AbilitiesPanel::Create(const IUnit& unit) {
    Show(Unlocked(unit.Template()->CurrentStats(), unit.UnitLevel()));
}

// Locked while the entity's level is below the unlock level: at level 3 an ability of level 5 is
// locked, at level 5 it is open. `AnyLevel` has to be tested first, since -1 would otherwise count
// as below level 1.
Ability AbilitiesPanel::CreateAbility(const UnitAbilityStats& cardAbility, int abilityUnlockLevel, int enityLevel) {
    return {.Icon = cardAbility.Ability->Icon,
            .Description = cardAbility.Description(),
            .Name = cardAbility.Name(),
            .Id = cardAbility.Ability->Id(),
            .Type = cardAbility.Ability->Type,
            .UnlockLevel = abilityUnlockLevel,
            .Locked = enityLevel != AnyLevel && enityLevel < abilityUnlockLevel};
}

void AbilitiesPanel::Show(const std::vector<Ability>& abilities) {
    // The member is emptied before the loop, so `Abilities()` no longer offers views that are
    // being destroyed.
    for (const Ref<AbilityPrefab>& view : std::exchange(m_Abilities, {})) {
        view->SetObjectActive(false);
        view->GetSceneObject()->Destroy();
    }
    for (const Ability& ability : abilities) {
        const Ref<AbilityPrefab> view = m_Abilities.emplace_back(Instantiate(m_Prefab, GetTransform()));
        view->GetTransform()->SetLocalScale(1);
        view->SetAbility(ability);
        Relay(view->OnClick, this, OnAbilityClick);
    }
}

} // namespace Dorevi
