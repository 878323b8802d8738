/*
 * Shows the state of one battle cell through three images: a filler, an outline and a marker that
 * is created on demand. The marking methods look up sprites and colours by id in two tables and
 * pass them on through Fill, the colour setters and CreateCellGraphic. UnMark puts filler and
 * outline back to their defaults and removes the marker, so it is the way out of a marking.
 */
#include "battle/grid/SquashedHexagon.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"
#include "framework/assets/IdTables.h"

#include <cmath>

using namespace Engine;

namespace Dorevi {

namespace {

// The ids of the sprite table and of the colour table.
enum GraphicId { PlainFill = 0, AttackFill = 1, DestinationMarker = 3 };
enum ColorId { Reachable = 0, Path = 1, Destination = 2, AttackOutline = 3, Marker = 4 };

} // namespace

void SquashedHexagon::Describe(Class<SquashedHexagon>& type) {
    type.Required("Filler", &SquashedHexagon::m_Filler)
        .Required("AttackPositionMarkerPrefab", &SquashedHexagon::m_AttackPositionMarkerPrefab)
        .Required("GridGraphics", &SquashedHexagon::m_GridGraphics)
        .Required("GridColors", &SquashedHexagon::m_GridColors)
        .Required("DebugLabel", &SquashedHexagon::m_DebugLabel)
        .Required("Outline", &SquashedHexagon::m_Outline);
}
ENGINE_CLASS(SquashedHexagon, Hexagon);

void SquashedHexagon::WhenStarted() {
    GetComponent<Button>()->OnClick.Subscribe(this, &Cell::ForceClick);
}

// The rect's size is scaled by the transform and then cut by one percent: 100 wide at a scale of
// 0.5 gives 49.5.
Vector3 SquashedHexagon::GetCellDimensions() const {
    return {GetRect()->Size() * Vector2(GetTransform()->LocalScale()) * 0.99f, 0};
}

void SquashedHexagon::MarkAsReachable() {
    Fill(PlainFill, m_GridColors->GetColor(Reachable));
}

void SquashedHexagon::MarkAsPath() {
    Fill(PlainFill, m_GridColors->GetColor(Path));
}

void SquashedHexagon::MarkAsHighlighted() {
    Fill(PlainFill, Color::White());
}

void SquashedHexagon::MarkAsDestination() {
    SetFillerColor(m_GridColors->GetColor(Destination));
    CreateCellGraphic();
    // CreateCellGraphic must come first, since it makes the marker whose arrow is replaced here.
    m_Marker->SetSprite(m_GridGraphics->GetGraphic(DestinationMarker));
}

void SquashedHexagon::MarkAsAttackingPosition(Ref<Cell> target) {
    Fill(AttackFill, Color::White());
    SetOutlineColor(m_GridColors->GetColor(AttackOutline));
    CreateCellGraphic();
    const Vector3 toTarget = target->GetTransform()->Position() - GetTransform()->Position();
    // The arrow points right at angle 0, so the angle of the vector to the target turns it that
    // way; an offset of (0, 5) gives 90 degrees.
    m_Marker->GetTransform()->SetAngles({0, 0, std::atan2(toTarget.y, toTarget.x) * RadiansToDegrees});
}

void SquashedHexagon::UnMark() {
    m_Filler->SetSprite(m_GridGraphics->Default());
    SetFillerColor(Color::Clear());
    SetOutlineColor(m_GridColors->Default());
    CellGraphicClear();
}

void SquashedHexagon::SetFillerColor(Color color) {
    m_Filler->SetColor(color);
}

void SquashedHexagon::SetOutlineColor(Color color) {
    m_Outline->SetColor(color);
}

void SquashedHexagon::Debug() {
    const Vector3 cube = CubeCoord();
    m_DebugLabel->SetObjectActive(true);
    m_DebugLabel->SetText(Format("Off [{0},{1}]\n Cub [{2},{3},{4}]", Column(), Row(), cube.x, cube.y, cube.z));
}

// Leaves outline and marker as they are, so both outlast a change of filling until UnMark.
void SquashedHexagon::Fill(int graphicId, Color color) {
    m_Filler->SetSprite(m_GridGraphics->GetGraphic(graphicId));
    SetFillerColor(color);
}

void SquashedHexagon::CreateCellGraphic() {
    CellGraphicClear();
    m_Marker = Instantiate(m_AttackPositionMarkerPrefab, GetTransform());
    m_Marker->SetColor(m_GridColors->GetColor(Marker));
}

void SquashedHexagon::CellGraphicClear() {
    // The field is emptied before the object is destroyed, so a second call finds nothing to do.
    if (const Ref<Image> marker = std::exchange(m_Marker, {})) {
        marker->GetSceneObject()->Destroy();
    }
}

} // namespace Dorevi
