#pragma once

#include "battle/units/IUnitStack.h"
#include "battle/units/IUnitTemplate.h"
#include "framework/core/text/TextReference.h"
#include "roster/cards/UnitStats.h"

namespace Dorevi {

class UnitCard;

/// A kind of creature that has no card and no levels. Without a name it goes by that of its asset.
class UnitTemplate final : public Engine::Asset, public virtual IUnitTemplate {
public:
    static void Describe(Engine::Class<UnitTemplate>& type);
    void CheckContent(std::vector<std::string>& problems) const override;

    int Id() const override;
    std::string Name() const override { return m_Name ? m_Name->Value() : AssetName(); }
    int UnitSize() const override { return 1; }
    int Rarity() const override { return m_Tier; }
    Engine::Ref<Engine::Sprite> Icon() const override { return m_Skin.UnitSprite; }
    const Dorevi::UnitSkin& UnitSkin() const override { return m_Skin; }
    Engine::Ref<Dorevi::UnitType> UnitType() const override { return m_Type; }
    Engine::Ref<Fraction> UnitFraction() const override { return m_Fraction; }
    float UnitHeight() const override { return m_Height; }
    const UnitStats& CurrentStats() const override { return m_Stats; }
    int Level() const override { return 1; }
    Engine::Ref<UnitAttackType> UnitAttack() const override { return m_Attack; }
    Engine::Ref<UnitMovementType> UnitMovement() const override { return m_Movement; }
    Engine::Ref<UnitDefenseType> UnitDefense() const override { return m_Defense; }

private:
    std::optional<Zelkra::TextReference> m_Name;
    Engine::Ref<Fraction> m_Fraction;
    int m_Tier = 0;
    float m_Height = 250;
    UnitStats m_Stats;
    Dorevi::UnitSkin m_Skin;
    Engine::Ref<Dorevi::UnitType> m_Type;
    Engine::Ref<UnitAttackType> m_Attack;
    Engine::Ref<UnitDefenseType> m_Defense;
    Engine::Ref<UnitMovementType> m_Movement;
};

/// A stack of a plain `UnitTemplate`.
class UnitStack final : public virtual IUnitStack {
public:
    static void Describe(Engine::Class<UnitStack>& type);

    UnitStack() = default;
    UnitStack(Engine::Ref<Dorevi::UnitTemplate> unitTemplate, int count)
        : m_UnitTemplate(std::move(unitTemplate)), m_Count(count) {}

    std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_UnitTemplate.Share(); }
    /// Throws for a template of another class.
    void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unitTemplate) override;
    int Count() const override { return m_Count; }
    void SetCount(int count) override { m_Count = count; }
    std::shared_ptr<IUnitStack> Clone() const override { return std::make_shared<UnitStack>(*this); }

private:
    Engine::Ref<Dorevi::UnitTemplate> m_UnitTemplate;
    int m_Count = 0;
};

struct LevelBasedAttackType {
    static void Describe(Engine::Class<LevelBasedAttackType>& type);

    int Level = 0;
    Engine::Ref<UnitAttackType> AttackType;
};

struct LevelBasedDefenseType {
    static void Describe(Engine::Class<LevelBasedDefenseType>& type);

    int Level = 0;
    Engine::Ref<UnitDefenseType> DefenseType;
};

/// A unit card with battle data of its own. Unlock lists, conditions and the animator table name creatures by these.
class UnitTemplateCard final : public Engine::Asset, public virtual IUnitTemplate {
public:
    static void Describe(Engine::Class<UnitTemplateCard>& type);

    const Engine::Ref<UnitCard>& Card() const { return m_Card; }
    /// The override; or the last entry that the level has reached; or the default.
    Engine::Ref<UnitAttackType> GetAttack(int level) const;
    /// The last entry that the level has reached, or the default.
    Engine::Ref<UnitDefenseType> GetDeffense(int level) const;
    const Dorevi::UnitStats& UnitStats() const { return m_UnitStats; }
    void SetId(int id);

    int Id() const override;
    std::string Name() const override;
    int UnitSize() const override { return m_Size; }
    int Rarity() const override;
    Engine::Ref<Engine::Sprite> Icon() const override;
    const Dorevi::UnitSkin& UnitSkin() const override { return m_Skin; }
    Engine::Ref<Dorevi::UnitType> UnitType() const override;
    Engine::Ref<Fraction> UnitFraction() const override;
    float UnitHeight() const override { return m_Height; }
    const Dorevi::UnitStats& CurrentStats() const override { return m_CurrentStats; }
    int Level() const override { return 1; }
    Engine::Ref<UnitAttackType> UnitAttack() const override { return GetAttack(Level()); }
    Engine::Ref<UnitMovementType> UnitMovement() const override { return m_Movement; }
    Engine::Ref<UnitDefenseType> UnitDefense() const override { return GetDeffense(Level()); }

private:
    Engine::Ref<UnitCard> m_Card;
    Dorevi::UnitSkin m_Skin;
    int m_Tier = 0;        ///< For designers.
    int m_DangerValue = 0; ///< For designers.
    int m_Size = 1;
    float m_Height = 250;
    Engine::Ref<UnitMovementType> m_Movement;
    Engine::Ref<UnitAttackType> m_OwerrideAttack;
    Dorevi::UnitStats m_CurrentStats;
    Engine::Ref<UnitAttackType> m_DeffaultAttack;
    Engine::Ref<UnitDefenseType> m_DeffaultDefense;
    std::vector<LevelBasedDefenseType> m_LevelBasedDefense;
    std::vector<LevelBasedAttackType> m_LevelBasedAttack;
    Dorevi::UnitStats m_UnitStats;
};

/// Whether one of the listed creatures has the name of `unit`.
bool IsAmong(const IUnitTemplate& unit, const std::vector<Engine::Ref<UnitTemplateCard>>& creatures);

} // namespace Dorevi
