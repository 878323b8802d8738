#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace Zelkra {

/// Drags a `TSource` onto a `TDestination`. The source stands beside the control that was pressed; the destination on
/// or above the object under the pointer. A subclass that an `EventTrigger` feeds has `Include` in its `Describe`.
template <class TSource, class TDestination>
class DragHandler : public Engine::Component, public virtual Engine::IDragHandler {
public:
    static void Describe(Engine::Class<DragHandler>& type) {
        type.Method("OnBeginDrag", &DragHandler::OnBeginDrag)
            .Method("OnDrag", &DragHandler::OnDrag)
            .Method("OnEndDrag", &DragHandler::OnEndDrag);
    }

    void OnBeginDrag(const Engine::PointerEvent& pointer) override {
        const Engine::Ref<Engine::SceneObject> selected = Engine::Input::Selected();
        m_DragingObjectData = selected ? selected->GetComponent<TSource>() : nullptr;
        if (m_DragingObjectData) {
            OnDragStarted(m_DragingObjectData, pointer);
        }
    }

    void OnDrag(const Engine::PointerEvent& pointer) override {
        if (m_DragingObjectData) {
            OnDragging(m_DragingObjectData, pointer);
        }
    }

    void OnEndDrag(const Engine::PointerEvent& pointer) override {
        const Engine::Ref<TSource> source = std::exchange(m_DragingObjectData, nullptr);
        if (!source.WasSet()) {
            return;
        }
        const auto destination = pointer.Hovered ? pointer.Hovered->GetComponentInParent<TDestination>() : nullptr;
        if (source && destination) {
            OnSucesfullDragFinished(source, destination, pointer);
        } else {
            OnUnSucesfullDragFinished(source, pointer);
        }
    }

protected:
    virtual void OnDragStarted(Engine::Ref<TSource> source, const Engine::PointerEvent& pointer) = 0;
    virtual void OnDragging(Engine::Ref<TSource> source, const Engine::PointerEvent& pointer) = 0;
    virtual void OnSucesfullDragFinished(Engine::Ref<TSource> source, Engine::Ref<TDestination> destination,
                                         const Engine::PointerEvent& pointer) = 0;
    /// `source` is empty if it was destroyed on the way.
    virtual void OnUnSucesfullDragFinished(Engine::Ref<TSource> source, const Engine::PointerEvent& pointer) = 0;

private:
    Engine::Ref<TSource> m_DragingObjectData;
};

} // namespace Zelkra
