#include "engine/render/batching/DrawOrder.h"

#include "engine/render/Camera.h"
#include "engine/scene/QuickCast.h"

namespace Engine {

namespace {

bool IsGroup(const Drawable& drawable) {
    return typeid(drawable) == typeid(SortingGroup);
}

} // namespace

void DrawOrder::Draw(Painter& painter, const Camera* camera) {
    Refresh();
    const Vector3 away = !camera                   ? Vector3()
                         : camera->SortsByHeight() ? Vector3(0, 1, 0)
                                                   : Vector3(camera->ViewToWorld()[2]);

    std::vector<Placed> placed;
    for (int index = 0; index < std::ssize(m_Entries); ++index) {
        const Entry& entry = m_Entries[index];
        if (!entry.Item || IsDrawnByHolder(entry)) {
            continue;
        }
        const Drawable& item = *entry.Item;
        const int group = item.OverridesSorting() ? None : entry.Holder;
        const bool isSeen = camera ? !item.IsOverlay() && (group != None || item.IsSeenBy(*camera)) : item.IsOverlay();
        if (isSeen) {
            const float distance = glm::dot(item.GetTransform()->Position(), away);
            placed.push_back({camera ? group : None, item.GetSortingLayer(), item.SortingOrder(),
                              std::isnan(distance) ? 0 : -distance, index});
        }
    }
    std::sort(placed.begin(), placed.end());
    DrawGroup(painter, placed, None);
}

void DrawOrder::Refresh() {
    if (std::exchange(m_Structure, Scenes::StructureCount()) == Scenes::StructureCount()) {
        return;
    }
    m_Entries.clear();
    for (const Ref<Scene>& scene : Scenes::All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            Collect(*root->GetTransform(), None);
        }
    }
}

void DrawOrder::Collect(const Transform& transform, int holder) {
    const SceneObject& object = *transform.GetSceneObject();
    if (!object.IsActive()) {
        return;
    }
    // Holders go first, as they also hold the other drawables of their own object.
    const std::size_t first = m_Entries.size();
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (component.get() != &transform && component->IsActiveAndEnabled()) {
            if (auto* drawable = QuickCast<Drawable>(*component)) {
                const bool holds = IsGroup(*drawable) || drawable->DrawsDescendants();
                m_Entries.insert(holds ? m_Entries.begin() + first : m_Entries.end(), {drawable});
            }
        }
    }
    for (std::size_t index = first; index < m_Entries.size(); ++index) {
        Entry& entry = m_Entries[index];
        entry.Holder = holder;
        if (entry.Item->DrawsDescendants() || (IsGroup(*entry.Item) && !IsDrawnByHolder(entry))) {
            holder = static_cast<int>(index);
        }
    }
    for (const Ref<Transform>& child : transform.Children()) {
        Collect(*child, holder);
    }
}

bool DrawOrder::IsDrawnByHolder(const Entry& entry) const {
    if (entry.Holder == None || entry.Item->OverridesSorting()) {
        return false;
    }
    const Ref<Drawable>& holder = m_Entries[entry.Holder].Item;
    return !holder || holder->DrawsDescendants();
}

void DrawOrder::DrawGroup(Painter& painter, std::span<const Placed> sorted, int group) const {
    const auto first =
        std::partition_point(sorted.begin(), sorted.end(), [&](const Placed& each) { return each.Group < group; });
    for (auto member = first; member != sorted.end() && member->Group == group; ++member) {
        Drawable& item = *m_Entries[member->Index].Item;
        if (IsGroup(item)) {
            DrawGroup(painter, sorted, member->Index);
        } else {
            Catching("drawing", [&] { item.Draw(painter); });
        }
    }
}

} // namespace Engine
