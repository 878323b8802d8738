/*
 * Builds one side of a sandbox battle from a chosen hero and a list of stack rows. Each row edits
 * its shared `CardUnitStack` in place, so a typed count is already there when `CreateSetup`
 * gathers the stacks. `Init` comes first: it loads the heroes and, through `HeroChange`, makes the
 * player that `CreateSetup` hands over. A row doesn't remove itself but raises `OnDelete`, which
 * the panel answers with `RemoveUnit`.
 */
#include "ui/battle/sandbox/PlayerUnitsSetupPanel.h"

#include "battle/brains/DoreviHumanPlayerBrain.h"
#include "battle/effects/HeroEffect.h"
#include "battle/turns/DoreviPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "framework/core/extensions/MonoExtensions.h"
#include "profile/heroes/PlayerHero.h"
#include "roster/cards/UnitType.h"
#include "roster/heroes/Hero.h"

using namespace Engine;

namespace Dorevi {

void UnitStackSlot::Describe(Class<UnitStackSlot>& type) {
    type.Required("Icon", &UnitStackSlot::m_Icon)
        .Field("UnitType", &UnitStackSlot::m_UnitType)
        .Required("Label", &UnitStackSlot::m_Label)
        .Required("Input", &UnitStackSlot::m_Input)
        .Method("SetStackValue", &UnitStackSlot::SetStackValue)
        .Method("ShowCount", &UnitStackSlot::ShowCount)
        .Method("DeleteClick", &UnitStackSlot::DeleteClick);
}
ENGINE_CLASS(UnitStackSlot, Component);

void UnitStackSlot::SetUnit(std::shared_ptr<CardUnitStack> stack) {
    m_Unit = std::move(stack);
    const IUnitTemplate& creature = *m_Unit->UnitTemplate();
    m_Icon->SetSprite(creature.UnitSkin().UnitSprite);
    m_Label->SetText(creature.Name());
    if (m_UnitType) {
        m_UnitType->SetSprite(creature.UnitType()->Icon);
    }
    ShowCount();
}

void UnitStackSlot::ShowCount() {
    // Set without notifying, so that showing a count isn't taken for typing one.
    m_Input->SetTextWithoutNotify(ToText(m_Unit->Count()));
}

void UnitStackSlot::SetStackValue(std::string value) {
    // An empty optional compares less than any number, so text that doesn't parse fails `count >
    // 0` and is never dereferenced. "0" and "10000" are refused, "9999" is taken. Refused text
    // stays in the field until `ShowCount` writes the count back.
    if (const std::optional<int> count = ParseInt(value); count > 0 && count <= LargestCount) {
        m_Unit->SetCount(*count);
    }
}

void PlayerUnitsSetupPanel::Describe(Class<PlayerUnitsSetupPanel>& type) {
    type.Required("UnitPrefab", &PlayerUnitsSetupPanel::m_UnitPrefab)
        .Required("BasicHeroEffects", &PlayerUnitsSetupPanel::m_BasicHeroEffects)
        .Required("SlotParent", &PlayerUnitsSetupPanel::m_SlotParent)
        .Required("HeroDropdown", &PlayerUnitsSetupPanel::m_HeroDropdown)
        .Required("HeroChoser", &PlayerUnitsSetupPanel::m_HeroChoser)
        .Field("EmptyHint", &PlayerUnitsSetupPanel::m_EmptyHint)
        .Field("SpellBook", &PlayerUnitsSetupPanel::m_SpellBook)
        .Field("MaxArmySize", &PlayerUnitsSetupPanel::m_MaxArmySize)
        .Method("HeroChange", &PlayerUnitsSetupPanel::HeroChange);
}
ENGINE_CLASS(PlayerUnitsSetupPanel, Component);

void PlayerUnitsSetupPanel::Init() {
    m_Heroes = m_HeroChoser->Dorevi();
    std::vector<DropdownOption> options;
    for (const std::shared_ptr<Hero>& hero : m_Heroes) {
        options.push_back({.Text = hero->AssetName(), .Icon = hero->Icon()});
    }
    m_HeroDropdown->SetOptions(std::move(options));
    // Called by hand, so that there is a player even if the drop-down is never touched. It needs
    // at least one hero, as `at` throws on an empty list.
    HeroChange(m_HeroDropdown->Value());
}

void PlayerUnitsSetupPanel::HeroChange(int index) {
    const auto hero = std::make_shared<PlayerHero>();
    hero->SetHero(m_Heroes.at(index));
    hero->SetLevel(1);
    for (const HeroSpellSetup& spell : m_SpellBook) {
        hero->Spells().Add(std::make_shared<DynamicHeroSpell>(spell.Spell, spell.Level));
    }
    // Starts with a human brain; `SetupScreen::CreateSide` swaps it when the computer plays this
    // side.
    m_Player = std::make_shared<Dorevi::DoreviPlayer>(std::make_shared<DoreviHumanPlayerBrain>());
    m_Player->SetPlayerHero(hero);
    m_Player->SetPlayerName(hero->Hero()->Name());
    m_Player->SetHeroEffects(m_BasicHeroEffects);
    ClearUnits();
}

void PlayerUnitsSetupPanel::AddUnit(std::shared_ptr<CardUnitStack> stack) {
    // Equality is enough, because rows are added only here and one at a time. At a limit of 7, the
    // eighth stack is dropped.
    if (CountOf(m_SlotsStack) == m_MaxArmySize) {
        return;
    }
    const Ref<UnitStackSlot> row = Instantiate(m_UnitPrefab, m_SlotParent);
    row->SetUnit(std::move(stack));
    row->OnDelete.Subscribe(this, &PlayerUnitsSetupPanel::RemoveUnit);
    m_SlotsStack.push_back(row);
    ShowHint();
}

// Takes the row by value: `ClearUnits` passes an element of `m_SlotsStack`, and a reference to it
// would not survive the removal.
void PlayerUnitsSetupPanel::RemoveUnit(Ref<UnitStackSlot> row) {
    RemoveFirst(m_SlotsStack, row);
    row->GetSceneObject()->Destroy();
    ShowHint();
}

void PlayerUnitsSetupPanel::ClearUnits() {
    // Loops on `IsEmpty` since each `RemoveUnit` shrinks the list, which would invalidate an
    // iterator over it.
    while (!IsEmpty()) {
        RemoveUnit(m_SlotsStack.back());
    }
}

void PlayerUnitsSetupPanel::ShowHint() {
    Zelkra::MonoExtensions::SetActive(m_EmptyHint, IsEmpty());
}

std::shared_ptr<IPlayerSetup> PlayerUnitsSetupPanel::CreateSetup() const {
    std::vector<std::shared_ptr<CardUnitStack>> stacks;
    for (const Ref<UnitStackSlot>& row : m_SlotsStack) {
        // The same stack objects that the rows hold, in the order in which they were added.
        stacks.push_back(row->Unit());
    }
    const auto setup = std::make_shared<BasePlayerSetup<CardUnitStack>>();
    setup->SetPractice(true);
    setup->SetPlayer(m_Player);
    setup->SetUnits(std::make_shared<UnitCardArmy>(std::move(stacks)));
    setup->SetMaxArmySize(m_MaxArmySize);
    return setup;
}

} // namespace Dorevi
