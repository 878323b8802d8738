#pragma once

#include "engine/Engine.h"

// What a list of equally sized rows is made of. A slot is a place along it, counted from 0 in lengths of a row; rows of
// data and extra rows both take one.

namespace Engine {
class ScrollView;
}

namespace Zelkra {

enum class InfinityType { Vertical, Horizontal };
ENGINE_ENUM(InfinityType, Vertical, Horizontal);
enum class VerticalType { TopToBottom, BottomToTop };
ENGINE_ENUM(VerticalType, TopToBottom, BottomToTop);
enum class HorizontalType { LeftToRight, RigthToLeft };
ENGINE_ENUM(HorizontalType, LeftToRight, RigthToLeft);

/// The direction in which a list runs.
class ScrollerDetails final : public Engine::Component {
public:
    static void Describe(Engine::Class<ScrollerDetails>& type);

    Engine::Ref<Engine::ScrollView> ScrollRect; ///< By default the one on its object.
    Engine::Ref<Engine::RectTransform> Content; ///< By default that one's.
    InfinityType ScrollType = InfinityType::Vertical;
    Zelkra::VerticalType VerticalType = Zelkra::VerticalType::TopToBottom;
    Zelkra::HorizontalType HorizontalType = Zelkra::HorizontalType::LeftToRight;

    Engine::Event<> OnDetailsChanged;

    /// 0 for x, 1 for y.
    int Axis() const { return ScrollType == InfinityType::Horizontal ? 0 : 1; }
    /// 1 if the content's position grows as the list scrolls forward, else -1. The rows run the other way.
    float Sign() const;
    /// Units a second; positive while it scrolls forward.
    float GetVelocity() const;

    /// Makes the scroll view and the content follow the fields. It runs when the component is created.
    void Apply();
    /// Pins the content to the edge at which the list starts.
    void ReloadAnchors() const { PinToStart(*Content); }
    void PinToStart(Engine::RectTransform& rect) const;

private:
    void WhenCreated() override { Apply(); }
};

/// An extra row, which keeps its slot and is never recycled.
struct ScrollerItemSkip {
    static void Describe(Engine::Class<ScrollerItemSkip>& type);

    int Index = 0; ///< The row of data before which it stands.
    Engine::Ref<Engine::SceneObject> Object;
};

/// The rows of the list whose `ScrollerDetails` stand beside it.
class ScrollerItemDetails final : public Engine::Component {
public:
    static void Describe(Engine::Class<ScrollerItemDetails>& type);

    Engine::Ref<Engine::SceneObject> ItemReference; ///< The template; by default the content's first child.
    bool UseCustomSize = false;                     ///< Keeps `ItemSize`, instead of measuring the template.
    float ItemSize = 0;                             ///< Of a slot, with any gap between rows.
    float ExtraContentLenght = 0;
    std::vector<ScrollerItemSkip> CustomSkipItems;

    int SkipItems() const { return static_cast<int>(CustomSkipItems.size()); }
    /// The extra rows whose `Index` is at most that.
    int SkipItemsUpTo(int index) const;

    /// Finds the template and measures it, now and whenever the details change. It runs when the component is created.
    void Apply();

private:
    void WhenCreated() override { Apply(); }
    void Measure();

    Engine::Ref<ScrollerDetails> m_ScrollerDetails;
};

} // namespace Zelkra
