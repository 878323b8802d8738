#pragma once

#include "framework/scrolling/InfinityScrollView.h"

#include <limits>

// The rows of an `InfinityScrollView`, and a list that hands them their data.

namespace Zelkra {

/// Tells a row object which row it shows.
class InfinityBaseItem : public Engine::Component {
public:
    static void Describe(Engine::Class<InfinityBaseItem>& type);

    Engine::DataEvent<int> OnReloadEvent;

    /// The least `int` until it has shown a row.
    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    const Engine::Ref<InfinityScrollView>& GetInfinityScrollView() const { return m_InfinityScrollView; }

    virtual void Reload(Engine::Ref<InfinityScrollView> view, int index);
    virtual void OnReloadedIndex() {}
    virtual void SelfReload() {}

private:
    Engine::Ref<InfinityScrollView> m_InfinityScrollView;
    int m_Index = std::numeric_limits<int>::min();
};

/// Data for rows, placed in the scene. `T` is a record or a handle; where it is a `Ref` to a component and content
/// lists none, those on and below its object are taken.
template <class T>
class ScrolerObjectSetup : public Engine::Component {
public:
    static void Describe(Engine::Class<ScrolerObjectSetup>& type) {
        type.Field("SetupObjects", &ScrolerObjectSetup::m_SetupObjects);
    }

    virtual void SetupObjects() {
        if (m_SetupObjects.empty()) {
            Gather(m_SetupObjects);
        }
    }
    /// An empty one beyond the ends.
    virtual T GetObject(int index) {
        SetupObjects();
        return index >= 0 && index < std::ssize(m_SetupObjects) ? m_SetupObjects[index] : T{};
    }

private:
    template <class Target>
    void Gather(std::vector<Engine::Ref<Target>>& objects) const {
        objects = GetComponentsInChildren<Target>();
    }
    void Gather(auto&) const {}

    std::vector<T> m_SetupObjects;
};

/// A row that fetches its data, by default from a `ScrolerObjectSetup`.
template <class T>
class InfinityBaseItemGeneric : public InfinityBaseItem {
public:
    static void Describe(Engine::Class<InfinityBaseItemGeneric>& type) {
        type.Field("ScrolerObjectSetup", &InfinityBaseItemGeneric::m_ScrolerObjectSetup);
    }

    const T& Item() const { return m_Item; }

    void Reload(Engine::Ref<InfinityScrollView> view, int index) override {
        InfinityBaseItem::Reload(std::move(view), index);
        SetUpItem(GetItem(index));
    }

protected:
    void WhenCreated() override { SetupObjectPool(); }

    virtual void SetupObjectPool() {
        if (m_ScrolerObjectSetup) {
            m_SetupObject = m_ScrolerObjectSetup->GetComponent<ScrolerObjectSetup<T>>();
        }
    }
    virtual void SetUpItem(T item) { m_Item = std::move(item); }
    virtual T GetItem(int index) {
        SetupObjectPool();
        return m_SetupObject->GetObject(index);
    }

private:
    Engine::Ref<Engine::SceneObject> m_ScrolerObjectSetup;
    T m_Item{};
    Engine::Ref<ScrolerObjectSetup<T>> m_SetupObject;
};

/// A row that asks a function for its data.
template <class T>
class DynamicInfinityScrollItem : public InfinityBaseItem {
public:
    void SetDynamicLoadFunction(std::function<T(int)> load) { m_GetInstanceCall = std::move(load); }

    void OnReloadedIndex() override {
        if (!m_GetInstanceCall) {
            throw Engine::ArgumentError(Engine::Format("Incocectly set synamic infinite scroller item {0} of type {1}",
                                                       GetSceneObject()->Name(), ClassName()));
        }
        ReloadData(m_GetInstanceCall(Index()));
    }

protected:
    virtual void ReloadData(T data) = 0;

private:
    std::function<T(int)> m_GetInstanceCall;
};

/// A list of `T`, whose row template carries a `P`: a `DynamicInfinityScrollItem<T>`. Only `Init` builds it.
template <class T, class P>
class GenericInfinityScrollView : public InfinityScrollView {
public:
    const std::vector<T>& ScrollSourceItems() const { return m_ScrollSourceItems; }
    T GetMeInstance(int index) const { return m_ScrollSourceItems.at(index); }

    void Init(std::vector<T> objects) {
        m_ScrollSourceItems = std::move(objects);
        Setup(static_cast<int>(m_ScrollSourceItems.size()));
    }

    void CheckContent(std::vector<std::string>& problems) const override {
        const Engine::Ref<ScrollerItemDetails> rows = ScrollItemDetails();
        if (rows && rows->ItemReference && !rows->ItemReference->GetComponent<P>()) {
            problems.push_back(WrongSetup() + ", please setup correct prefab as reference with script " +
                               Engine::TypeName(typeid(P)) + " as component");
        }
    }

protected:
    virtual void OnPrefabInstantiated(Engine::Ref<P> row) {}

    void WhenCreated() override {
        SetSetupOnAwake(false);
        InfinityScrollView::WhenCreated();
    }

private:
    void WhenItemInstantiated(Engine::SceneObject& item) final {
        const Engine::Ref<P> row = item.GetComponent<P>();
        if (!row) {
            throw Engine::ArgumentError(WrongSetup());
        }
        row->SetDynamicLoadFunction([list = Engine::Ref(this)](int index) { return list->GetMeInstance(index); });
        OnPrefabInstantiated(row);
    }
    std::string WrongSetup() const { return "Infinity scroller setup " + GetSceneObject()->Name() + " is wrong"; }

    std::vector<T> m_ScrollSourceItems;
};

} // namespace Zelkra
