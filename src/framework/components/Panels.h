#pragma once

#include "engine/Engine.h"

// Panels that show one view for each item of a list. A subclass says how a view is filled, and declares
// `type.Include<ItsBase>()` and `ENGINE_CLASS(Subclass, Engine::Component)`.

namespace Zelkra {

/// Clones of one prefab below one object.
template <class TPrefab>
class PrefabPanel : public Engine::Component {
public:
    static void Describe(Engine::Class<PrefabPanel>& type) {
        type.Required("Prefab", &PrefabPanel::m_Prefab).Required("PanelContent", &PrefabPanel::m_PanelContent);
    }

    /// The views in use, in the order in which they were taken into use.
    const std::vector<Engine::Ref<TPrefab>>& Instances() const { return m_Instances; }

protected:
    Engine::Ref<TPrefab> m_Prefab;
    Engine::Ref<Engine::Transform> m_PanelContent;
    std::vector<Engine::Ref<TPrefab>> m_Instances;
};

/// Makes all its views anew each time.
template <class T, class TPrefab>
class GenericItemPanel : public PrefabPanel<TPrefab> {
public:
    static void Describe(Engine::Class<GenericItemPanel>& type) { type.template Include<PrefabPanel<TPrefab>>(); }

    void Create(const std::vector<T>& objectsToSetup) {
        Clear();
        for (const T& item : objectsToSetup) {
            const Engine::Ref<TPrefab> view = Instantiete(item);
            SetupPrefab(item, *view);
            this->m_Instances.push_back(view);
        }
    }

    virtual void Clear() {
        for (const Engine::Ref<TPrefab>& view : std::exchange(this->m_Instances, {})) {
            if (view) {
                view->GetSceneObject()->Destroy();
            }
        }
    }

protected:
    virtual Engine::Ref<TPrefab> Instantiete(const T& setupObject) {
        return Engine::Instantiate(this->m_Prefab, this->m_PanelContent);
    }
    virtual void SetupPrefab(const T& instance, TPrefab& prefab) = 0;
};

/// Ties views to items by `Id`, hides those whose item has gone, and reuses them before it makes any. It never changes
/// the order of its children.
template <class TPrefab>
class RecyclingPanel : public PrefabPanel<TPrefab> {
protected:
    virtual Engine::Ref<TPrefab> InstantiatePrefab() {
        return Engine::Instantiate(this->m_Prefab, this->m_PanelContent);
    }

    Engine::Ref<TPrefab> InstanceWithId(int id) const {
        const auto* found = Engine::FindIf(this->m_Instances, [id](const auto& view) { return view->Id() == id; });
        return found ? *found : nullptr;
    }

    /// `fill` gets the position of an id, its view, and whether that is new.
    void ShowIds(const std::vector<int>& ids, const std::function<void(int, TPrefab&, bool)>& fill) {
        for (const Engine::Ref<TPrefab>& view : std::vector(this->m_Instances)) {
            if (!Engine::Contains(ids, view->Id())) {
                view->SetObjectActive(false);
                m_InstancesRecyclabe.push_back(view);
                Engine::RemoveFirst(this->m_Instances, view);
            }
        }
        for (int index = 0; index < Engine::CountOf(ids); ++index) {
            if (const Engine::Ref<TPrefab> shown = InstanceWithId(ids[index])) {
                fill(index, *shown, false);
                continue;
            }
            const bool isNew = m_InstancesRecyclabe.empty();
            const Engine::Ref<TPrefab> view = isNew ? InstantiatePrefab() : TakeFreeView();
            view->SetId(ids[index]);
            fill(index, *view, isNew);
            if (!isNew) {
                view->SetObjectActive(true);
            }
            this->m_Instances.push_back(view);
        }
    }

    std::vector<Engine::Ref<TPrefab>> m_InstancesRecyclabe;

private:
    Engine::Ref<TPrefab> TakeFreeView() {
        const int index = Engine::Random::Cosmetic().Range(0, Engine::CountOf(m_InstancesRecyclabe));
        const Engine::Ref<TPrefab> view = m_InstancesRecyclabe[index];
        m_InstancesRecyclabe.erase(m_InstancesRecyclabe.begin() + index);
        return view;
    }
};

/// For items with an `Id` or an `Id()`, held by value or by pointer.
template <class T, class TPrefab>
class GenericRecyclablePrefabPanel : public RecyclingPanel<TPrefab> {
public:
    static void Describe(Engine::Class<GenericRecyclablePrefabPanel>& type) {
        type.template Include<PrefabPanel<TPrefab>>();
    }

    void Init(std::vector<T> objectcts) {
        m_Objects = objectcts;
        std::vector<int> ids;
        for (const T& item : objectcts) {
            ids.push_back(IdOf(item));
        }
        this->ShowIds(ids, [&](int index, TPrefab& view, bool isNew) {
            isNew ? SetupPrefab(objectcts[index], view) : UpdatePrefab(objectcts[index], view);
        });
    }

    Engine::Ref<TPrefab> GetInstance(const T& instance) const { return this->InstanceWithId(IdOf(instance)); }

protected:
    /// Fills a new view.
    virtual void SetupPrefab(const T& instance, TPrefab& prefab) = 0;
    /// Fills one that is shown already, or is being reused.
    virtual void UpdatePrefab(const T& instance, TPrefab& prefab) {}

    std::vector<T> m_Objects; ///< The items last shown.

private:
    static int IdOf(const T& item) {
        if constexpr (requires { item->Id(); }) {
            return item->Id();
        } else if constexpr (requires { item.Id(); }) {
            return item.Id();
        } else {
            return item.Id;
        }
    }
};

/// For bare ids.
template <class T>
class GenericPrefabSelectPanel : public RecyclingPanel<T> {
public:
    static void Describe(Engine::Class<GenericPrefabSelectPanel>& type) { type.template Include<PrefabPanel<T>>(); }

    void Init(const std::vector<int>& objectId) {
        this->ShowIds(objectId, [this](int, T& view, bool isNew) { isNew ? SetupPrefab(view) : UpdatePrefab(view); });
    }

protected:
    virtual void SetupPrefab(T& instance) = 0;
    virtual void UpdatePrefab(T& instance) {}
};

} // namespace Zelkra
