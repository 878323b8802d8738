#pragma once

#include "battle/units/IUnit.h"
#include "framework/core/extensions/ColoredObject.h"

namespace Zelkra {
class IdBasedColor;
class IdBasedGraphic;
} // namespace Zelkra

namespace Dorevi {

class UnitAnimatorRepository;

/// The looks of a unit: the tiles under it, its marks and its tint.
class EffectsUnit : public Engine::Component, public virtual IUnit {
public:
    static void Describe(Engine::Class<EffectsUnit>& type);

    /// Dresses it for its template and its side, once it has both.
    virtual void Initialize();

    int PlayerNumber() const override { return m_PlayerNumber; }
    void SetPlayerNumber(int number) override { m_PlayerNumber = number; }
    Engine::Ref<Engine::Component> MonoObject() override { return this; }
    Engine::Ref<IUnitAnimator> Animator() const override { return m_Animator; }
    Engine::Ref<Engine::Transform> UnitGraphicRoot() const override { return m_UnitGraphicRoot; }
    Engine::Ref<Engine::Image> UnitGraphic() const override { return m_UnitImage; }
    const std::vector<Engine::Ref<Engine::Image>>& UnitTile() const { return m_UnitTile; }
    /// Surrounds all that is seen of it.
    const Engine::Ref<Engine::RectTransform>& Frame() const { return m_Frame; }

    void OnUnitDeselected() override;
    void MarkAsFriendly() override;
    void MarkAsReachableEnemy() override;
    void MarkAsSelected() override;
    void MarkAsFinished() override;
    void MarkAsPassed() override;
    void MarkAsAttacking(Engine::Ref<Engine::Component>) override {}
    void MarkAsDefending(Engine::Ref<Engine::Component> other) override;
    void MarkAsDestroyed() override;
    void UnMark() override;
    void ColorizeUnit(Engine::Color color) override;
    void UnColorize() override;

protected:
    void WhenEnabled() override;

    /// While it is a target, a tap on its figure counts too.
    void MarkAsTarget() { SetTargetTappable(true); }
    void UnMarkAsTarget() { SetTargetTappable(false); }
    void ShowFigure(Engine::Ref<Engine::Sprite> figure);
    /// Puts back whatever an animation or effect has moved.
    void ClearEffectImpacts();

private:
    using Images = std::vector<Engine::Ref<Engine::Image>>;

    Engine::Color PlayerColor() const;
    /// Of the tiles. Ends a glow.
    void SetColor(Engine::Color color);
    void PaintTiles(Engine::Color color);
    void ScaleTiles(float scale);
    void ShowTargetMarker(int spriteId);
    void ShowSelection(bool shown);
    void SetTargetTappable(bool tappable);
    void Glow(Engine::Color color, float cooloutTime);
    void Pulse(float duration, float scaleFactor);
    void StopPulse();

    int m_PlayerNumber = 0;
    Engine::Ref<Zelkra::IdBasedColor> m_PlayerColors;
    Images m_UnitTile;
    Engine::Ref<Engine::RectTransform> m_Frame;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ShowOnSelect;
    Engine::Ref<Engine::Image> m_TargetGraphic;
    Engine::Ref<Engine::Image> m_TargetGraphic2; ///< Under the second cell of a large unit.
    Engine::Ref<Zelkra::IdBasedGraphic> m_TargetGraphicsSource;
    Images m_PlayerGraphics; ///< Always in the side's colour.
    std::vector<Zelkra::ColoredObject> m_ColorizeGraphic;
    std::vector<Engine::Ref<Engine::RectTransform>> m_HeightComponents; ///< Raised to the top of the figure.
    Images m_RaycastTargetted;
    std::vector<Engine::Ref<Engine::RectTransform>> m_EffectAffectedTransforms;
    Engine::Ref<Engine::Image> m_UnitImage;  ///< A square, as high as the template says.
    Engine::Ref<Engine::Image> m_FlashImage; ///< The figure once more, for the hit clip to light up.
    Engine::Ref<UnitAnimatorRepository> m_Animators;
    Engine::Ref<Engine::Transform> m_UnitGraphicRoot;

    Engine::Tween m_PulseRoutine;
    Engine::Tween m_ColorModification;
    Engine::Ref<IUnitAnimator> m_Animator;
};

} // namespace Dorevi
