/*
 * Opens a copy of the inactive list with one toggle for each option, under a blocker that covers
 * the canvas. m_Blocker both marks the list as open and is its parent, so destroying it removes
 * the list too. A tap on an item closes the list and sets the value; a tap beside it, Escape, new
 * options or disabling only close it.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/input/EventTrigger.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr int ListSortingOrder = 30000;

void ShowOption(const DropdownOption& option, const Ref<Text>& label, const Ref<Image>& icon) {
    if (label) {
        label->SetText(option.Text);
    }
    if (icon) {
        icon->SetSprite(option.Icon);
        // Without an icon the image is switched off, not left on with an empty sprite.
        icon->SetEnabled(static_cast<bool>(option.Icon));
    }
}

/// An unseen sheet over the whole canvas and in front of everything.
Ref<SceneObject> CreateBlocker(const Canvas& root) {
    const Ref<SceneObject> blocker = SceneObject::CreateRect("OpenDropdown", root.GetTransform());
    // Anchors at opposite corners and no offsets make it as large as the root canvas.
    blocker->GetRect()->SetAnchors(Vector2(0), Vector2(1));
    blocker->GetRect()->SetOffsets({}, {});
    const Ref<Canvas> canvas = blocker->AddComponent<Canvas>();
    canvas->SetSortingLayer(SortingLayer::Top);
    canvas->SetSortingOrder(ListSortingOrder);
    blocker->AddComponent<Image>()->SetAlpha(0);
    return blocker;
}

void ShortenToContent(RectTransform& list, const ScrollView& scroll) {
    const float spare = scroll.Viewport()->Size().y - scroll.GetContent()->Size().y;
    // Raises the lower edge by the unused height: a viewport of 400 with content of 250 gives 150.
    // Longer content gives 0, and the list keeps its size and scrolls.
    list.SetOffsetMin(list.OffsetMin() + Vector2(0, std::max(spare, 0.0f)));
}

void KeepOnScreen(RectTransform& list) {
    const Rect covered = ScreenRect(list);
    // The first part pushes the list in from the left and lower edges, the second from the right
    // and upper ones. On a screen 1000 wide, a right edge at 1100 gives a shift of -100.
    const Vector2 shift = glm::max(-covered.Min(), 0.0f) + glm::min(Screen::Size() - covered.Max(), 0.0f);
    list.SetPosition(ScreenToWorld(list, LocalToScreen(list) + shift));
}

} // namespace

void DropdownOption::Describe(Class<DropdownOption>& type) {
    type.Field("Text", &DropdownOption::Text).Field("Icon", &DropdownOption::Icon);
}

void Dropdown::Describe(Class<Dropdown>& type) {
    type.Field("Options", &Dropdown::m_Options)
        .Field("Value", &Dropdown::m_Value)
        .Field("Caption", &Dropdown::m_Caption)
        .Field("CaptionIcon", &Dropdown::m_CaptionIcon)
        .Required("List", &Dropdown::m_List)
        .Required("Item", &Dropdown::m_Item)
        .Field("OnValueChanged", &Dropdown::OnValueChanged);
}
ENGINE_CLASS(Dropdown, Button);

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    Close();
    m_Options = std::move(options);
    // Brings the old value into the new range, so 5 becomes 2 with three options, and refreshes
    // the caption.
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    // Compared after the clamp, so an index past the end raises nothing if the last option was
    // chosen already.
    if (m_Value != before) {
        OnValueChanged.Raise(m_Value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower limit must be applied last: without options the upper one is -1, and the value has
    // to end at 0.
    m_Value = std::max(std::min(index, static_cast<int>(m_Options.size()) - 1), 0);
    ShowOption(m_Options.empty() ? DropdownOption() : m_Options[m_Value], m_Caption, m_CaptionIcon);
}

void Dropdown::Open() {
    const Ref<Canvas> canvas = Canvas::Of(*GetTransform());
    if (IsOpen() || m_Options.empty() || !canvas) {
        return;
    }
    const Ref<RectTransform> list = Instantiate(m_List, m_List->Parent());
    // The item's path from the list down, where the 1 skips the separator. The same path finds the
    // item's counterpart in the copy.
    const std::string itemPath = m_Item->Path().substr(m_List->GetSceneObject()->Path().size() + 1);
    const Ref<SceneObject> pattern = list->Find(itemPath)->GetSceneObject();
    pattern->SetActive(false);
    std::vector<Ref<SceneObject>> items;
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        items.push_back(AddItem(pattern, index));
    }

    m_Blocker = CreateBlocker(*canvas->RootCanvas());
    m_Blocker->AddComponent<EventTrigger>()->Click.Subscribe(this, &Dropdown::Close);
    // The size is read before the change of parent and set again after it, since a size tied to
    // anchors would follow the new parent.
    const Vector2 size = list->Size();
    list->GetSceneObject()->SetName("List");
    list->SetParent(m_Blocker->GetTransform());
    list->SetSize(size);
    list->SetObjectActive(true);
    // The layout has to be up to date before the sizes of viewport and content are read below.
    Layout::RebuildNow(*list);
    if (const Ref<ScrollView> scroll = list->GetComponentInChildren<ScrollView>()) {
        ShortenToContent(*list, *scroll);
        scroll->Reveal(*items[m_Value]->GetRect());
    }
    // Comes last, because shortening the list changes the rectangle that has to be on screen.
    KeepOnScreen(*list);
}

void Dropdown::Close() {
    // Emptying m_Blocker first makes IsOpen false at once, and a second Close does nothing.
    if (const Ref<SceneObject> blocker = std::exchange(m_Blocker, nullptr)) {
        blocker->SetActive(false);
        blocker->Destroy();
    }
}

bool Dropdown::OnKey(Key key) {
    const bool closes = key == Key::Escape && IsOpen();
    if (closes) {
        Close();
    }
    return closes;
}

void Dropdown::WhenEnabled() {
    Button::WhenEnabled();
    // Hides the template itself; Open shows only copies of it.
    m_List->SetObjectActive(false);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::WhenDisabled() {
    Button::WhenDisabled();
    Close();
}

Ref<SceneObject> Dropdown::AddItem(const Ref<SceneObject>& pattern, int index) {
    const Ref<SceneObject> item = Instantiate(pattern, pattern->GetTransform()->Parent());
    item->SetName(Format("Option{0}", index));
    item->SetActive(true);
    const Ref<Transform> icon = item->GetTransform()->Find("Icon");
    ShowOption(m_Options[index], item->GetComponentInChildren<Text>(), icon ? icon->GetComponent<Image>() : nullptr);

    const Ref<Toggle> toggle = item->GetComponent<Toggle>();
    // Marks the present choice without notifying, as the player has not chosen anything yet.
    toggle->SetOnWithoutNotify(index == m_Value);
    toggle->OnClick.Subscribe(this, [this, index] {
        // Closing first means that the handlers of OnValueChanged find the list closed. Tapping
        // the present option closes it without raising that event.
        Close();
        SetValue(index);
    });
    return item;
}

} // namespace Engine
