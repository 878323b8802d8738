/*
 * Turns the field name of an animation track into three functions that parse, read and write that
 * field. The constructor finds the object and tries its own fields first, then those of a
 * component, and finally narrows the result to one number if the name has a further part. Numeric
 * fields of any size travel as a `Vector4`, and other fields as data. The functions point straight
 * into the target, so callers must see that it still exists before they use them.
 */
#include "engine/animation/AnimatedField.h"

namespace Engine {

namespace {

/// Takes the part before the first dot off `text`.
std::string_view TakePart(std::string_view& text) {
    // "Image.Color.a" gives "Image" and leaves "Color.a". Without a dot the whole text is the
    // part, and the limit on the next line keeps the cut within the text: "Scale" has 5
    // characters, so 5 go instead of 6.
    const std::string_view part = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(text.size(), part.size() + 1));
    return part;
}

template <class T>
Vector4 Widen(const T& value) {
    // The unused places must be zero, because `Write` compares all four numbers. The copy of bytes
    // needs a type made of one to four floats.
    Vector4 numbers(0);
    std::memcpy(&numbers.x, &value, sizeof value);
    return numbers;
}

template <class T>
T Narrow(const Vector4& numbers) {
    T value;
    std::memcpy(static_cast<void*>(&value), &numbers.x, sizeof value);
    return value;
}

Component& FindComponent(const SceneObject& object, std::string_view className) {
    const ClassRef type = ClassInfo::Find(className);
    // Takes the first match in component order, so a second component of the same class is out of
    // a track's reach.
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (type.Includes(*component)) {
            return *component;
        }
    }
    throw ArgumentError(Format("{0} has no component {1} to animate.", object.Path(), std::string(className)));
}

} // namespace

AnimatedField::AnimatedField(Transform& root, const AnimationTrack& track) {
    const Ref<Transform> transform = track.Path.empty() ? Ref(&root) : root.Find(track.Path);
    if (!transform) {
        throw ArgumentError(Format("{0} has no child {1} to animate.", root.GetSceneObject()->Path(), track.Path));
    }
    std::string_view rest = track.Field;
    const std::string_view first = TakePart(rest);
    // The object's own names win over component classes. If none fits, `first` is taken as a class
    // name and the next part as its field: "Image.Color.a" leaves "a" in `rest`.
    if (!BindToObject(*transform, first)) {
        Component& component = FindComponent(*transform->GetSceneObject(), first);
        const FieldInfo* field = component.GetClass()->FindField(TakePart(rest));
        if (!field) {
            throw ArgumentError(Format("There is no field {0} to animate.", track.Field));
        }
        BindToComponent(component, *field);
    }
    if (!rest.empty()) {
        NarrowTo(rest);
    }
}

void AnimatedField::Write(const Sample& sample) const {
    // Samples of different kinds count as unequal.
    if (sample != m_Read()) {
        m_Write(sample);
    }
}

template <class T>
void AnimatedField::BindNumbers(std::function<T()> read, std::function<void(T)> write) {
    // Wraps typed accessors so that the outside deals in `Vector4` alone. Writing a sample that
    // holds data instead of numbers throws.
    m_Parse = [](const Value& data) { return Widen(Json::FromValue<T>(data)); };
    m_Read = [read] { return Widen(read()); };
    m_Write = [write](const Sample& sample) { write(Narrow<T>(std::get<Vector4>(sample))); };
}

// The accessors hold plain references, and run only while `m_Target` is there.
bool AnimatedField::BindToObject(Transform& transform, std::string_view name) {
    // Set even if no name fits below; `BindToComponent` then puts the component in its place.
    m_Target = &transform;
    RectTransform* rect = transform.GetRect().Get();
    // An object with a rectangle moves by its anchored position, in two numbers. This case must
    // stand before the plain "Position", which would otherwise catch it and move the local
    // position.
    if (name == "Position" && rect) {
        BindNumbers<Vector2>([rect] { return rect->AnchoredPosition(); },
                             [rect](Vector2 position) { rect->SetAnchoredPosition(position); });
    } else if (name == "Size" && rect) {
        BindNumbers<Vector2>([rect] { return rect->SizeDelta(); }, [rect](Vector2 size) { rect->SetSizeDelta(size); });
    } else if (name == "Position") {
        BindNumbers<Vector3>([&transform] { return transform.LocalPosition(); },
                             [&transform](Vector3 position) { transform.SetLocalPosition(position); });
    } else if (name == "Scale") {
        // Only width and height are animated; the depth is read back at each write so that it
        // survives.
        BindNumbers<Vector2>(
            [&transform] { return Vector2(transform.LocalScale()); },
            [&transform](Vector2 scale) { transform.SetLocalScale({scale, transform.LocalScale().z}); });
    } else if (name == "Rotation") {
        BindNumbers<Vector3>([&transform] { return transform.LocalAngles(); },
                             [&transform](Vector3 angles) { transform.SetLocalAngles(angles); });
        // Replaces the parser that `BindNumbers` has just set, so it must come after it. A single
        // number turns about z: 90 becomes (0, 0, 90).
        m_Parse = [](const Value& data) {
            return Widen(data.IsNumber() ? Vector3(0, 0, data.AsFloat()) : Json::FromValue<Vector3>(data));
        };
    } else if (name == "Active") {
        // Parsing to a plain boolean makes the sample comparable with what `m_Read` returns.
        m_Parse = [](const Value& data) { return Value(data.AsBool()); };
        m_Read = [&transform] { return Value(transform.GetSceneObject()->IsActiveSelf()); };
        m_Write = [&transform](const Sample& sample) { transform.SetObjectActive(std::get<Value>(sample).AsBool()); };
    } else {
        return false;
    }
    return true;
}

template <class T>
bool AnimatedField::BindIfOfType(Component& component, const FieldInfo& field) {
    T* stored = field.In<T>(component);
    if (stored) {
        BindNumbers<T>([stored] { return *stored; },
                       [stored, &component](T value) {
                           *stored = value;
                           // The value is stored directly, past any setter, so the component has
                           // to be told.
                           component.WhenSettingsChanged();
                       });
    }
    return stored != nullptr;
}

void AnimatedField::BindToComponent(Component& component, const FieldInfo& field) {
    m_Target = &component;
    // Each attempt fails without effect if the field has another type, and the first that fits
    // ends the chain. What remains is handled as data below.
    if (BindIfOfType<float>(component, field) || BindIfOfType<Vector2>(component, field) ||
        BindIfOfType<Vector3>(component, field) || BindIfOfType<Vector4>(component, field) ||
        BindIfOfType<Color>(component, field)) {
        return;
    }
    void* stored = field.Address(static_cast<Object*>(&component));
    m_Parse = [](const Value& data) { return data; };
    // The field description is held by reference and must outlive these functions.
    m_Read = [stored, &field] { return field.Type->Write(stored); };
    m_Write = [stored, &field, &component](const Sample& sample) {
        const Value& data = std::get<Value>(sample);
        // Goes through the setter, since storing the flag alone would leave out what `SetEnabled`
        // does besides.
        if (field.Name == "Enabled") {
            return component.SetEnabled(data.AsBool());
        }
        Json::ReadInto(stored, *field.Type, data);
        component.WhenSettingsChanged();
    };
}

void AnimatedField::NarrowTo(std::string_view axis) {
    constexpr std::string_view Axes = "xyzwrgba";
    // The length is tested first because a search would also find "xy" or an empty text. Fields
    // held as data have no parts.
    if (axis.size() != 1 || Axes.find(axis) == Axes.npos || !std::holds_alternative<Vector4>(m_Read())) {
        throw ArgumentError(Format("The animated field has no part \"{0}\".", std::string(axis)));
    }
    // Both spellings share four places: "g" stands at 5 and gives 1, "a" at 7 gives 3.
    const int index = static_cast<int>(Axes.find(axis) % 4);
    // The current functions are copied into the new ones, because `BindNumbers` overwrites the
    // members.
    BindNumbers<float>([read = m_Read, index] { return std::get<Vector4>(read())[index]; },
                       [read = m_Read, write = m_Write, index](float number) {
                           // The whole is read anew for each write, so the other numbers keep what
                           // anyone else has set. Writing 35 to "y" of (10, 20) gives (10, 35).
                           Sample whole = read();
                           std::get<Vector4>(whole)[index] = number;
                           write(whole);
                       });
}

} // namespace Engine
