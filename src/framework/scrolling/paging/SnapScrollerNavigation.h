#pragma once

#include "engine/Engine.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Zelkra {

class BoolBasedGraphic;
class SnapScroller;

/// Marks an object as a page.
class Group final : public Engine::Component {
public:
    static void Describe(Engine::Class<Group>& type);

    int Index = 0;
    bool ExcludeFromPointers = false; ///< For whoever calls `Pointer::CreatePointer`.
};

/// The dot of one page.
class Pointer final : public Engine::Component {
public:
    static void Describe(Engine::Class<Pointer>& type);
    /// Adds a pale dot for a page, unless the page, the template or the parent is missing.
    static void CreatePointer(int groupIndex, const Engine::Ref<Engine::SceneObject>& levelsGroup,
                              const Engine::Ref<Pointer>& pointerPrefab,
                              const Engine::Ref<Engine::Transform>& pointersParent, std::function<void()> clickAction,
                              const Engine::Ref<Engine::Sprite>& defaultImage);

    Engine::Ref<Zelkra::Group> Group;
    int Index = 0;
    Engine::Event<int> OnPointerClick;

    void Click() { OnPointerClick.Raise(Index); }
    void SetState(bool current);

private:
    void WhenStarted() override;
    Engine::Image& GetImage() const;
    Engine::Button& GetButton() const;

    Engine::Ref<BoolBasedGraphic> m_Graphics;
    // By default the first on or below its object.
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Button> m_Button;
};

/// The buttons and the row of dots of a `SnapScroller`; each may be left out.
class SnapScrollerNavigation final : public Engine::Component {
public:
    static void Describe(Engine::Class<SnapScrollerNavigation>& type);

    /// Makes the dots anew.
    void RefreshNavigation();
    void PointerClick(int index);
    void NextClick();
    void PreviousClick();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void ClearPointers();
    void InitializePointers();
    void OnGroupChanged();

    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Button> m_PreviousButton;
    bool m_UsePointers = false;
    Engine::Ref<Pointer> m_PointerPrefab;
    Engine::Ref<Engine::Transform> m_PointerParent;
    Engine::Ref<SnapScroller> m_SnapScroller; ///< By default the one on its object.

    std::vector<Engine::Ref<Pointer>> m_Pointers;
};

} // namespace Zelkra
