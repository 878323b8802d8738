/*
 * Ties the fields of the tables to the keys that content writes and answers the look-ups by id.
 * `GetColor` and `GetGraphic` hand their list and default to the shared `LookUp`. The flag and
 * state tables pick a field in the header, so only their descriptions stand here.
 */
#include "framework/assets/IdTables.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void ColorForId::Describe(Class<ColorForId>& type) {
    type.Field("Id", &ColorForId::Id).Field("Color", &ColorForId::Color);
}

void GraphicForId::Describe(Class<GraphicForId>& type) {
    type.Field("Id", &GraphicForId::Id).Field("Graphic", &GraphicForId::Graphic);
}

void IdBasedColor::Describe(Class<IdBasedColor>& type) {
    type.Field("Default", &IdBasedColor::m_Default).Field("IdColor", &IdBasedColor::m_IdColor);
}
ENGINE_CLASS(IdBasedColor, Asset);

Color IdBasedColor::GetColor(int id) const {
    return LookUp(m_IdColor, &ColorForId::Id, id, &ColorForId::Color, m_Default);
}

void IdBasedGraphic::Describe(Class<IdBasedGraphic>& type) {
    type.Field("Default", &IdBasedGraphic::m_Default).Field("IdGraphics", &IdBasedGraphic::m_IdGraphics);
}
ENGINE_CLASS(IdBasedGraphic, Asset);

// A matching entry counts even if its `Graphic` is empty: the result is then empty too, not
// `m_Default`.
Ref<Sprite> IdBasedGraphic::GetGraphic(int id) const {
    return LookUp(m_IdGraphics, &GraphicForId::Id, id, &GraphicForId::Graphic, m_Default);
}

void BoolBasedGraphic::Describe(Class<BoolBasedGraphic>& type) {
    type.Field("TrueGaphic", &BoolBasedGraphic::m_TrueGaphic).Field("FalseGaphic", &BoolBasedGraphic::m_FalseGaphic);
}
ENGINE_CLASS(BoolBasedGraphic, Asset);

// The three fields belong to the base template, so its description is taken in here.
void ProgressStateBasedColor::Describe(Class<ProgressStateBasedColor>& type) {
    type.Include<ProgressStateBased>();
}
ENGINE_CLASS(ProgressStateBasedColor, Asset);

void ProgressStateBasedGraphic::Describe(Class<ProgressStateBasedGraphic>& type) {
    type.Include<ProgressStateBased>();
}
ENGINE_CLASS(ProgressStateBasedGraphic, Asset);

} // namespace Zelkra
