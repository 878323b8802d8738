#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// What a track names, found below one object.
class AnimatedField {
public:
    /// Numbers for a field that glides, and data for one that jumps.
    using Sample = std::variant<Vector4, Value>;

    /// Throws `ArgumentError` if the object, the component or the field is missing.
    AnimatedField(Transform& root, const AnimationTrack& track);

    bool Exists() const { return static_cast<bool>(m_Target); }
    /// Throws `FormatError` if the data does not suit the field.
    Sample Parse(const Value& data) const { return m_Parse(data); }
    Sample Read() const { return m_Read(); }
    /// Leaves the field alone if it has that value already, so that a still picture is not drawn again.
    void Write(const Sample& sample) const;

private:
    bool BindToObject(Transform& transform, std::string_view name);
    void BindToComponent(Component& component, const FieldInfo& field);
    template <class T>
    bool BindIfOfType(Component& component, const FieldInfo& field);
    template <class T>
    void BindNumbers(std::function<T()> read, std::function<void(T)> write);
    void NarrowTo(std::string_view axis);

    Ref<Object> m_Target;
    std::function<Sample(const Value&)> m_Parse;
    std::function<Sample()> m_Read;
    std::function<void(const Sample&)> m_Write;
};

} // namespace Engine
