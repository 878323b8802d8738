/*
 * Tints through whichever Graphic the object carries, looked up anew on each call, so the object
 * has to be set before any colour is read or written.
 */
#include "framework/core/extensions/ColoredObject.h"

#include "engine/canvas/Graphic.h"

using namespace Engine;
using Zelkra::ColoredObject;

Color ColoredObject::GetColor() const {
    const auto graphic = m_SceneObject->GetComponent<Graphic>();
    return graphic ? graphic->GetColor() : Color::White();
}

void ColoredObject::SetColor(Color color) const {
    if (const auto graphic = m_SceneObject->GetComponent<Graphic>()) {
        graphic->SetColor(color);
    }
}

// The remembered colour is not in the data; Init has to take it from the object.
void Codec<ColoredObject>::Read(ColoredObject& target, const Value& data, Reader& reader) {
    Codec<Ref<SceneObject>>::Read(target.m_SceneObject, data, reader);
}

void Codec<ColoredObject>::Copy(ColoredObject& target, const ColoredObject& source, const Remap& remap) {
    Codec<Ref<SceneObject>>::Copy(target.m_SceneObject, source.m_SceneObject, remap);
    // Carried over so that a copy of an initialised source can restore the same colour.
    target.m_DefaultColor = source.m_DefaultColor;
}
