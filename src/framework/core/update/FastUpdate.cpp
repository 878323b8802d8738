/*
 * Raises three static event lists in the order of their enum, from the frame callback of one
 * component on an object that outlives scene loads. The first registration creates that object. A
 * component enters its methods when enabled and takes them out when disabled.
 */
#include "framework/core/update/FastUpdate.h"

using namespace Engine;

namespace Zelkra {

namespace {

class FastUpdateMono final : public Component {
    void EveryFrame() override { FastUpdate::UpdateFromMono(); }
};

Global<Ref<FastUpdateMono>> s_Driver;
Global<std::array<Event<>, 3>> s_Lists;

} // namespace

Event<>& FastUpdate::List(UpdateExecutionOrder list) {
    // The enum's value is the index, so the array needs an entry for each enumerator; `at` throws
    // beyond it.
    return s_Lists->at(static_cast<std::size_t>(list));
}

void FastUpdate::Inicilize() {
    if (!*s_Driver) {
        const Ref<SceneObject> object = SceneObject::Create("~FastUpdate");
        Scenes::KeepAcrossLoads(*object);
        *s_Driver = object->AddComponent<FastUpdateMono>();
    }
}

void FastUpdate::UpdateFromMono() {
    for (const Event<>& list : *s_Lists) {
        list.Raise();
    }
}

ENGINE_CLASS(UpdateInEditorCore, Component);

void UpdateInEditorCore::WhenEnabled() {
    // Without this, enabling twice in a row would run each method twice a frame.
    StopUpdates();
    if (RegisterOnBeforeUpdate()) {
        FastUpdate::Add(UpdateExecutionOrder::OnBeforeUpdate, this, &UpdateInEditorCore::OnBeforeUpdate);
    }
    if (RegisterOnUpdate()) {
        FastUpdate::Add(OnUpdateExecutionOrder(), this, &UpdateInEditorCore::OnUpdate);
    }
    if (RegisterOnAfterUpdate()) {
        FastUpdate::Add(UpdateExecutionOrder::OnAfterUpdate, this, &UpdateInEditorCore::OnAfterUpdate);
    }
}

void UpdateInEditorCore::StopUpdates() {
    FastUpdate::Remove(UpdateExecutionOrder::OnBeforeUpdate, this, &UpdateInEditorCore::OnBeforeUpdate);
    FastUpdate::Remove(UpdateExecutionOrder::OnAfterUpdate, this, &UpdateInEditorCore::OnAfterUpdate);
    // `OnUpdateExecutionOrder` is virtual and may answer differently by now, so each list is
    // tried.
    for (const UpdateExecutionOrder list : EnumValues<UpdateExecutionOrder>()) {
        FastUpdate::Remove(list, this, &UpdateInEditorCore::OnUpdate);
    }
}

} // namespace Zelkra
