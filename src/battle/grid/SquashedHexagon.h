#pragma once

#include "battle/grid/Hexagon.h"
#include "engine/input/Pointer.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelkra {
class IdBasedColor;
class IdBasedGraphic;
} // namespace Zelkra

namespace Dorevi {

/// A cell of the battle scene: a hexagon seen at a slant, which shows the markings and takes taps through its button.
class SquashedHexagon final : public Hexagon, public virtual Engine::IPointerHoverHandler {
public:
    static void Describe(Engine::Class<SquashedHexagon>& type);

    Engine::Vector3 GetCellDimensions() const override;

    void MarkAsReachable() override;
    void MarkAsPath() override;
    void MarkAsHighlighted() override;
    void MarkAsDestination() override;
    /// With an arrow toward the target.
    void MarkAsAttackingPosition(Engine::Ref<Cell> target);
    void UnMark() override;

    void SetFillerColor(Engine::Color color);
    void SetOutlineColor(Engine::Color color);
    void Debug() override;

    void OnPointerEnter(const Engine::PointerEvent&) override { CellHighlighted.Raise(this); }
    void OnPointerExit(const Engine::PointerEvent&) override { CellDehighlighted.Raise(this); }

private:
    void WhenStarted() override;

    void Fill(int graphicId, Engine::Color color);
    void CreateCellGraphic();
    void CellGraphicClear();

    Engine::Ref<Engine::Image> m_Filler;
    Engine::Ref<Engine::Image> m_AttackPositionMarkerPrefab; ///< An arrow that points right.
    Engine::Ref<Zelkra::IdBasedGraphic> m_GridGraphics;
    Engine::Ref<Zelkra::IdBasedColor> m_GridColors;
    Engine::Ref<Engine::Text> m_DebugLabel;
    Engine::Ref<Engine::Image> m_Outline;
    Engine::Ref<Engine::Image> m_Marker;
};

} // namespace Dorevi
