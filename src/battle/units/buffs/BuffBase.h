#pragma once

#include "battle/units/IUnit.h"
#include "battle/units/buffs/IUnitBuff.h"

namespace Dorevi {

/// What all buffs share: a duration that counts down, a value, an icon and a tint.
class BuffBase : public Engine::Object, public virtual IUnitBuff {
public:
    BuffBase() = default;
    BuffBase(int duration, int value) : m_Duration(duration), m_BuffValue(value) {}

    /// A new buff of a class that content names. Throws if the class is no buff.
    static std::shared_ptr<IUnitBuff> Create(Engine::ClassRef type, int duration, int value);

    /// The first buff of exactly that class, or none.
    template <class T>
    static std::shared_ptr<IUnitBuff> GetBuff(const BuffList& buffs) {
        return GetBuff(buffs, typeid(T));
    }
    template <class T>
    static bool ContainsBuff(const BuffList& buffs) {
        return GetBuff<T>(buffs) != nullptr;
    }

    int Duration() const override { return m_Duration; }
    void SetDuration(int turns) override { m_Duration = turns; }
    int BuffValue() const override { return m_BuffValue; }
    void SetBuffValue(int value) override { m_BuffValue = value; }
    Engine::Color BuffColor() const override { return m_Color; }
    Engine::Ref<Engine::Sprite> BuffIcon() const override { return m_Icon; }
    std::string Description() const override;
    bool IsInstant() const override { return false; }

    void Setup(int duration, int value) override;
    void SetColor(Engine::Color color) override { m_Color = color; }
    void SetIcon(Engine::Ref<Engine::Sprite> icon) override { m_Icon = std::move(icon); }
    void SetDescription(std::string description) override { m_Description = std::move(description); }

    void OnUnitTurnEnd(IUnit& unit) override;
    /// Tints the unit.
    void Apply(IUnit& unit) override;
    /// Takes away every tint, also that of another buff.
    void Undo(IUnit& unit) override;

private:
    static std::shared_ptr<IUnitBuff> GetBuff(const BuffList& buffs, const std::type_info& type);

    int m_Duration = 0;
    int m_BuffValue = 0;
    Engine::Color m_Color = Engine::Color::Clear();
    Engine::Ref<Engine::Sprite> m_Icon;
    std::string m_Description;
};

} // namespace Dorevi
