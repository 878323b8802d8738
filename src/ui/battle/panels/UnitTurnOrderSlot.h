#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelkra {
class IdBasedColor;
}

namespace Dorevi {

class IUnit;

/// A unit's icon in the turn order.
class UnitTurnOrderSlot final : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitTurnOrderSlot>& type);

    const Engine::Ref<IUnit>& Unit() const { return m_Unit; }
    void SetUnit(Engine::Ref<IUnit> unit);
    void Refresh();
    /// Enlarges and highlights it, as the unit on turn.
    void SetAsActive();
    void SetAsInactive();
    void OnClick() { OnSlotClicked.Raise(this); }

    Engine::Event<Engine::Ref<UnitTurnOrderSlot>> OnSlotClicked;

private:
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_HealthBar; ///< Optional, as are the type and the level.
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_UnitType;
    Engine::Ref<Engine::Text> m_Label;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Zelkra::IdBasedColor> m_PlayerColors;
    Engine::Ref<Engine::SceneObject> m_Hilight;
    float m_ActiveScaleAmmount = 1.22f;
    float m_ActiveScaleDuration = 0.8f;
    Engine::Ease m_ActiveScaleEase = Engine::Ease::OutBack;

    Engine::Ref<IUnit> m_Unit;
    Engine::Tween m_Scaling;
};

} // namespace Dorevi
