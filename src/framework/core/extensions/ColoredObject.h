#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Tints the image or the text of one scene object, and puts its colour back. Content names the object.
class ColoredObject {
public:
    ColoredObject() = default;
    explicit ColoredObject(Engine::Ref<Engine::SceneObject> object) : m_SceneObject(std::move(object)) {}

    const Engine::Ref<Engine::SceneObject>& GetSceneObject() const { return m_SceneObject; }

    /// Remembers the present colour for `RestoreColor`, which gives white until then.
    void Init() { m_DefaultColor = GetColor(); }
    /// White for an object that has neither.
    Engine::Color GetColor() const;
    void SetColor(Engine::Color color) const;
    void RestoreColor() const { SetColor(m_DefaultColor); }

private:
    friend struct Engine::Codec<ColoredObject>;

    Engine::Ref<Engine::SceneObject> m_SceneObject;
    Engine::Color m_DefaultColor;
};

} // namespace Zelkra

template <>
struct Engine::Codec<Zelkra::ColoredObject> {
    static void Read(Zelkra::ColoredObject& target, const Value& data, Reader& reader);
    static Value Write(const Zelkra::ColoredObject&) { return {}; }
    static void Copy(Zelkra::ColoredObject& target, const Zelkra::ColoredObject& source, const Remap& remap);
};
