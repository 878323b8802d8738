#pragma once

#include "battle/units/IUnitTemplate.h"
#include "roster/cards/UnitCard.h"

namespace Dorevi {

/// What a kind of creature needs on the field beside its card.
class UnitDefinition final : public Engine::Asset, public virtual Zelkra::IIdentificable {
public:
    static void Describe(Engine::Class<UnitDefinition>& type);

    void WhenLoaded() override;

    /// That of its card.
    int Id() const override { return Card->Id(); }

    Engine::Ref<UnitCard> Card;
    UnitSkin Skin;      ///< The card's picture, unless content gives another.
    int Size = 1;       ///< In cells.
    float Height = 250; ///< In reference pixels.
    Engine::Ref<UnitMovementType> Movement;
    Engine::Ref<UnitAttackType> DeffaultAttack;
    Engine::Ref<UnitDefenseType> DeffaultDefense;
};

/// A unit card at one level, ready for battle. It owns the attack and the defence that its abilities give it.
class DoreviUnitTemplate final : public Engine::Object, public virtual IUnitTemplate {
public:
    /// Keeps a private copy of the definition.
    DoreviUnitTemplate(const UnitDefinition& definition, Engine::Ref<UnitCard> card, int level);

    /// None if the template was not made from a card.
    static Engine::Ref<UnitCard> CardOf(const IUnitTemplate& unit);

    const Engine::Ref<UnitCard>& Card() const { return m_Card; }
    /// None brings back the definition's default.
    void SetSpecialAttack(std::shared_ptr<UnitAttackType> attack) { m_SpecialAttack = std::move(attack); }
    void SetSpecialDefense(std::shared_ptr<UnitDefenseType> defense) { m_SecialDefense = std::move(defense); }

    int Id() const override { return m_Card->Id(); }
    std::string Name() const override { return m_Card->Name(); }
    int UnitSize() const override { return m_Definition->Size; }
    int Rarity() const override { return m_Definition->Card->Rarity()->Value; }
    Engine::Ref<Engine::Sprite> Icon() const override { return m_Card->Icon(); }
    const Dorevi::UnitSkin& UnitSkin() const override { return m_Definition->Skin; }
    Engine::Ref<Dorevi::UnitType> UnitType() const override { return m_Card->UnitType(); }
    Engine::Ref<Fraction> UnitFraction() const override { return m_Card->Fraction; }
    float UnitHeight() const override { return m_Definition->Height; }
    const UnitStats& CurrentStats() const override { return m_Card->GetCardAttributes(m_Level); }
    int Level() const override { return m_Level; }
    Engine::Ref<UnitAttackType> UnitAttack() const override;
    Engine::Ref<UnitMovementType> UnitMovement() const override { return m_Definition->Movement; }
    Engine::Ref<UnitDefenseType> UnitDefense() const override;

private:
    std::shared_ptr<UnitDefinition> m_Definition;
    Engine::Ref<UnitCard> m_Card;
    int m_Level;
    std::shared_ptr<UnitAttackType> m_SpecialAttack;
    std::shared_ptr<UnitDefenseType> m_SecialDefense;
};

} // namespace Dorevi
