/*
 * Keeps a flat list of the active drawables in hierarchy order, and paints a sorted choice of them
 * from back to front, for one camera or for the overlays. Each draw first brings the list up to
 * date: a walk over the scenes takes unchanged subtrees from the listing before and collects the
 * others again. Entries name their holders by index into the list, so a part that lands elsewhere
 * has its indices shifted. The sort brings the members of a group together, and groups are painted
 * by recursion.
 */
#include "engine/render/batching/DrawOrder.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/QuickCast.h"

namespace Engine {

namespace {

bool IsGroup(const Drawable& drawable) {
    return typeid(drawable) == typeid(SortingGroup);
}

} // namespace

void DrawOrder::Draw(Painter& painter, const Camera* camera) {
    Refresh();
    // Cameras that see only their own scene ask every drawable for it.
    const Scene* cameraHome = camera ? camera->GetSceneObject()->GetScene().Get() : nullptr;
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
        // A member of a group is not checked against the camera. It is painted only when the walk
        // reaches its group, so a group that is not placed leaves it out too.
        const bool isSeen =
            camera ? !item.IsOverlay() && (group != None || item.IsSeenBy(*camera, entry.Home == cameraHome))
                   : item.IsOverlay();
        if (isSeen) {
            // What lies further along `away` is painted first: when sorting by height, heights 5
            // and 2 give -5 and -2, so the lower one covers the higher. A NaN would leave the sort
            // without a consistent order, hence the 0.
            const float distance = glm::dot(item.GetTransform()->Position(), away);
            placed.push_back({camera ? group : None, item.GetSortingLayer(), item.SortingOrder(),
                              std::isnan(distance) ? 0 : -distance, index});
        }
    }
    // Ties end at the entry's index, so equal drawables keep the order of the hierarchy.
    std::sort(placed.begin(), placed.end());
    DrawGroup(painter, placed, None, camera ? Parts::Layers : Parts::Canvases);
}

void DrawOrder::Refresh() {
    // The optional is empty at first, so the first draw always makes the list.
    if (std::exchange(m_Structure, Scenes::StructureCount()) == Scenes::StructureCount()) {
        return;
    }
    // Mostly one small part of one tree changed: the rest is taken as it was, without a walk through it.
    Listing before{std::exchange(m_Entries, {}), std::exchange(m_Visits, {})};
    m_Entries.reserve(before.Entries.size());
    m_Visits.reserve(before.Visits.size());
    std::size_t next = 0;
    for (const Ref<Scene>& scene : Scenes::All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            const std::size_t at = FindVisit(before, *root, 0, before.Visits.size(), next);
            Collect(*root->GetTransform(), None, before, at, *scene);
            next = at < before.Visits.size() ? before.Visits[at].End : next;
        }
    }
}

// The expected place is right while the siblings keep their order; otherwise the search hops from
// sibling to sibling by `End`. With siblings at 0, 3 and 5, if the one at 3 is gone, the next is
// missed at 3 and found at 5. SIZE_MAX marks a new object, which Reuse turns down.
std::size_t DrawOrder::FindVisit(const Listing& before, const SceneObject& object, std::size_t first, std::size_t end,
                                 std::size_t expected) {
    if (expected < end && before.Visits[expected].Object == &object) {
        return expected;
    }
    for (std::size_t at = first; at < end; at = before.Visits[at].End) {
        if (before.Visits[at].Object == &object) {
            return at;
        }
    }
    return SIZE_MAX;
}

// Entries are moved out of the old listing, so a part can be taken only once, and every check
// comes before the first move.
bool DrawOrder::Reuse(const SceneObject& object, int holder, Listing& before, std::size_t at, const Scene& home) {
    if (at >= before.Visits.size()) {
        return false;
    }
    const Visit& visit = before.Visits[at];
    const auto itemOf = [](const std::vector<Entry>& entries, int index) {
        return index == None ? nullptr : entries[index].Item.Identity();
    };
    // What a sorting group below does depends on the holder above it, which must be the same one.
    if (visit.Structure != object.StructureBelow() || (visit.Holder == None) != (holder == None) ||
        itemOf(before.Entries, visit.Holder) != itemOf(m_Entries, holder)) {
        return false;
    }
    // A part that began at entry 10 and now lands at 7 shifts by -3, so a holder at 12 within it
    // becomes 9.
    const auto entryShift =
        static_cast<std::ptrdiff_t>(m_Entries.size()) - static_cast<std::ptrdiff_t>(visit.FirstEntry);
    const auto visitShift = static_cast<std::ptrdiff_t>(m_Visits.size()) - static_cast<std::ptrdiff_t>(at);
    // Holders within the part move with it, and the one above it is the new one.
    const auto moved = [&](int index) { return index == visit.Holder ? holder : static_cast<int>(index + entryShift); };
    for (std::size_t index = visit.FirstEntry; index < visit.EntryEnd; ++index) {
        Entry& entry = m_Entries.emplace_back(std::move(before.Entries[index]));
        entry.Holder = moved(entry.Holder);
        entry.Home = &home;
    }
    for (std::size_t index = at; index < visit.End; ++index) {
        Visit& copy = m_Visits.emplace_back(before.Visits[index]);
        copy.Holder = moved(copy.Holder);
        copy.FirstEntry += entryShift;
        copy.EntryEnd += entryShift;
        copy.End += visitShift;
    }
    return true;
}

void DrawOrder::Collect(const Transform& transform, int holder, Listing& before, std::size_t at, const Scene& home) {
    const SceneObject& object = *transform.GetSceneObject();
    if (!object.IsActive() || Reuse(object, holder, before, at, home)) {
        return;
    }
    const int above = holder;
    // Holders go first, as they also hold the other drawables of their own object.
    const std::size_t first = m_Entries.size();
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (component.get() != &transform && component->IsActiveAndEnabled()) {
            if (auto* drawable = QuickCast<Drawable>(*component)) {
                const bool holds = IsGroup(*drawable) || drawable->DrawsDescendants();
                m_Entries.insert(holds ? m_Entries.begin() + first : m_Entries.end(), {drawable, None, &home});
            }
        }
    }
    // A holder takes over for the entries after it and for the children. A sorting group whose own
    // holder draws its descendants does not, so what lies below stays with that holder.
    // IsDrawnByHolder reads the entry's holder, which must therefore be set first.
    for (std::size_t index = first; index < m_Entries.size(); ++index) {
        Entry& entry = m_Entries[index];
        entry.Holder = holder;
        if (entry.Item->DrawsDescendants() || (IsGroup(*entry.Item) && !IsDrawnByHolder(entry))) {
            holder = static_cast<int>(index);
        }
    }
    // The visit goes in before those of the children and gets its ends after them, by index, as
    // the vector may grow meanwhile.
    const std::size_t visit = m_Visits.size();
    m_Visits.push_back({.Object = &object, .Structure = object.StructureBelow(), .Holder = above, .FirstEntry = first});
    // The children were visited in order after it, each with its descendants.
    const bool wasVisited = at < before.Visits.size() && before.Visits[at].Object == &object;
    // An object that was not visited before gets an empty range, so its children are all collected
    // afresh.
    const std::size_t firstChild = wasVisited ? at + 1 : 0, end = wasVisited ? before.Visits[at].End : 0;
    std::size_t next = firstChild;
    for (const Ref<Transform>& child : transform.Children()) {
        const std::size_t found = FindVisit(before, *child->GetSceneObject(), firstChild, end, next);
        Collect(*child, holder, before, found, home);
        next = found < end ? before.Visits[found].End : next;
    }
    m_Visits[visit].EntryEnd = m_Entries.size();
    m_Visits[visit].End = m_Visits.size();
}

// An entry whose holder is gone counts as drawn by it, and so is left out of the view.
bool DrawOrder::IsDrawnByHolder(const Entry& entry) const {
    if (entry.Holder == None || entry.Item->OverridesSorting()) {
        return false;
    }
    const Ref<Drawable>& holder = m_Entries[entry.Holder].Item;
    return !holder || holder->DrawsDescendants();
}

void DrawOrder::DrawGroup(Painter& painter, std::span<const Placed> sorted, int group, Parts parts) const {
    const auto first =
        std::partition_point(sorted.begin(), sorted.end(), [&](const Placed& each) { return each.Group < group; });
    for (auto member = first; member != sorted.end() && member->Group == group; ++member) {
        Drawable& item = *m_Entries[member->Index].Item;
        if (parts == Parts::Layers) {
            painter.BeginPart(NamesOfEnum(SortingLayer{}).Names.at(static_cast<std::size_t>(member->Layer)),
                              item.GetSceneObject()->Name());
        } else if (parts == Parts::Canvases) {
            painter.BeginPart({}, item.GetSceneObject()->Name());
        }
        if (IsGroup(item)) {
            // The nested call names no parts, so all within a group belongs to the part begun for
            // the outermost one.
            DrawGroup(painter, sorted, member->Index);
        } else {
            Catching("drawing", [&] { item.Draw(painter); });
        }
    }
}

} // namespace Engine
