#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Dorevi {

class IUnit;

/// Floats the number of creatures lost above a unit. Each has a label of its own, as one spell can hit many.
class FloatingNumbers final : public Engine::Component {
public:
    static void Describe(Engine::Class<FloatingNumbers>& type);

    void Show(IUnit& unit, int lost);

private:
    Engine::Ref<Engine::Text> m_Label; ///< A prefab.
    float m_GridTextOffset = 160;
    float m_GridTextRise = 70;
    float m_GridTextDuration = 0.75f;
    float m_GridTextShowDuration = 0.2f;
    float m_GridTextFadeAmmount = 0; ///< The alpha at which it ends.
    Engine::Ease m_GridTextMainEase = Engine::Ease::OutCirc;
    Engine::Ease m_GridTextShowEase = Engine::Ease::OutBack;
    Engine::Ease m_GridTextHideEase = Engine::Ease::InExpo;
};

/// Leaves a fallen unit's figure on the field, where it burns away.
class DisloveEffect final : public Engine::Component {
public:
    static void Describe(Engine::Class<DisloveEffect>& type);

    void Trigger(IUnit& unit);

private:
    // Prefabs, for units of one cell and of more.
    Engine::Ref<Engine::Image> m_SingletIcon;
    Engine::Ref<Engine::Image> m_DoubleIcon;
};

} // namespace Dorevi
