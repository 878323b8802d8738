/*
 * Carries out one structural change per call on a live tree; object and part are altered in place,
 * and nothing tells the caller whether a reparenting was passed over.
 */
#include "support/TreeChanges.h"

using namespace Engine;

namespace Testing {

void Change(TreeChange change, SceneObject& object, Component& part, const std::function<Ref<Transform>()>& pickParent,
            Keep keep) {
    const Ref<Transform> transform = object.GetTransform();
    switch (change) {
    case TreeChange::Reparent:
        // A parent below the object would close the tree into a ring.
        if (const Ref<Transform> parent = pickParent(); parent && !parent->IsChildOf(*transform)) {
            transform->SetParent(parent, keep);
        }
        break;
    case TreeChange::Reorder:
        transform->SetSiblingIndex(Random::Range(0, 4));
        break;
    case TreeChange::Switch:
        object.SetActive(!object.IsActiveSelf());
        break;
    case TreeChange::SwitchPart:
        part.SetEnabled(!part.IsEnabled());
        break;
    }
}

} // namespace Testing
