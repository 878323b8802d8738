/*
 * Builds buttons from a skin asset and applies such a skin to buttons that already exist. A
 * FlexibleUIButton asks its FlexibleUIData for the skin of its type, puts sprite, colour and state
 * sprites on the button, and lets the skin add or remove the icon and text children. Children are
 * found by the names "Background", "Icon" and "Text", so renaming one makes it count as missing.
 */
#include "framework/components/skins/FlexibleUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr Vector2 NewButtonSize{150, 50};

// Anchors the child to all four edges of its parent, so that it follows the parent's size. The
// inset is taken off the left and the right.
template <class T>
Ref<T> AddStretched(const SceneObject& parent, std::string name, float sideInset = 0) {
    const Ref<SceneObject> child = SceneObject::CreateRect(std::move(name), parent.GetTransform());
    child->GetRect()->SetAnchors({0, 0}, {1, 1});
    child->GetRect()->SetOffsets({sideInset, 0}, {-sideInset, 0});
    return child->AddComponent<T>();
}

/// Removes the child unless it is wanted, and tells whether it is wanted and missing.
bool Lacks(const SceneObject& object, std::string_view name, bool wanted) {
    const Ref<Transform> child = object.GetTransform()->Find(name);
    if (child && !wanted) {
        // Detached before it is destroyed, so that a later Find on this object no longer meets it,
        // whenever the destruction takes effect.
        child->SetParent(nullptr);
        child->GetSceneObject()->Destroy();
    }
    return wanted && !child;
}

} // namespace

void FlexibleUIButtonSkin::Describe(Class<FlexibleUIButtonSkin>& type) {
    type.Field("Type", &FlexibleUIButtonSkin::Type)
        .Field("DefaultSprite", &FlexibleUIButtonSkin::DefaultSprite)
        .Field("ButtonSpriteState", &FlexibleUIButtonSkin::ButtonSpriteState)
        .Field("DefaultColor", &FlexibleUIButtonSkin::DefaultColor)
        .Field("WithIcon", &FlexibleUIButtonSkin::WithIcon)
        .Field("DefaultIcon", &FlexibleUIButtonSkin::DefaultIcon)
        .Field("WithText", &FlexibleUIButtonSkin::WithText)
        .Field("DefaultText", &FlexibleUIButtonSkin::DefaultText)
        .Field("TextColor", &FlexibleUIButtonSkin::TextColor)
        .Field("Prefab", &FlexibleUIButtonSkin::Prefab);
}
ENGINE_CLASS(FlexibleUIButtonSkin, Asset);

Ref<FlexibleUIButton> FlexibleUIButtonSkin::Create() const {
    // The prefab is copied as it stands: none of the skin's other fields are applied to it here.
    if (Prefab) {
        return Instantiate(Prefab)->GetComponent<FlexibleUIButton>();
    }
    const Ref<SceneObject> object = SceneObject::CreateRect(EnumName(Type) + "Button");
    // The size must be set before MatchChildren, because CreateIcon derives its inset from it.
    object->GetRect()->SetSize(NewButtonSize);
    object->AddComponent<Button>();
    CreateBackground(*object);
    MatchChildren(*object);
    return object->AddComponent<FlexibleUIButton>();
}

Ref<Image> FlexibleUIButtonSkin::CreateBackground(SceneObject& object) const {
    const Ref<Image> image = AddStretched<Image>(object, "Background");
    // A new child would otherwise come after existing ones and be drawn over the icon and the
    // text.
    image->GetTransform()->SetAsFirstSibling();
    image->SetSprite(DefaultSprite);
    return image;
}

Ref<Image> FlexibleUIButtonSkin::CreateIcon(SceneObject& object) const {
    const Vector2 size = object.GetRect()->Size();
    // A button of 150 by 50 gets an inset of 50 on each side, which leaves a square of 50 by 50.
    // The inset is fixed at creation, so a button resized later no longer has a square icon area.
    const Ref<Image> image = AddStretched<Image>(object, "Icon", (size.x - size.y) / 2);
    image->SetSprite(DefaultIcon);
    return image;
}

Ref<Text> FlexibleUIButtonSkin::CreateText(SceneObject& object) const {
    const Ref<Text> label = AddStretched<Text>(object, "Text");
    label->SetColor(TextColor);
    label->SetText(DefaultText);
    return label;
}

// A wanted child that already exists is left untouched, with its own sprite, text and colour.
// Repeated calls therefore add no duplicates.
void FlexibleUIButtonSkin::MatchChildren(SceneObject& object) const {
    if (Lacks(object, "Icon", WithIcon)) {
        CreateIcon(object);
    }
    if (Lacks(object, "Text", WithText)) {
        CreateText(object);
    }
}

void FlexibleUIData::Describe(Class<FlexibleUIData>& type) {
    type.Field("ButtonsSkin", &FlexibleUIData::m_ButtonsSkin);
}
ENGINE_CLASS(FlexibleUIData, Asset);

Ref<FlexibleUIButtonSkin> FlexibleUIData::GetButtonSkin(ButtonType type) const {
    // FindIf yields a pointer to the list's element, or null, hence the dereference below. An
    // empty list gives a null skin, on which OnSkinUI leaves the button alone.
    const auto* skin = FindIf(m_ButtonsSkin, [&](const auto& each) { return each->Type == type; });
    return skin ? *skin : m_ButtonsSkin.empty() ? nullptr : m_ButtonsSkin.front();
}

void FlexibleUI::Describe(Class<FlexibleUI>& type) {
    type.Field("SkinData", &FlexibleUI::m_SkinData).Method("OnSkinUI", &FlexibleUI::OnSkinUI);
}
ENGINE_CLASS(FlexibleUI, Component);

void FlexibleUIButton::Describe(Class<FlexibleUIButton>& type) {
    type.Field("ButtonType", &FlexibleUIButton::m_ButtonType).Field("OwerideColor", &FlexibleUIButton::m_OwerideColor);
}
ENGINE_CLASS(FlexibleUIButton, FlexibleUI);

// OnSkinUI dereferences the Button without a test, so it relies on the content meeting this
// condition.
void FlexibleUIButton::CheckContent(std::vector<std::string>& problems) const {
    if (!GetComponent<Button>()) {
        problems.emplace_back("A FlexibleUIButton needs a Button on its object.");
    }
}

void FlexibleUIButton::OnSkinUI() {
    const Ref<FlexibleUIButtonSkin> skin = m_SkinData ? m_SkinData->GetButtonSkin(m_ButtonType) : nullptr;
    if (!skin) {
        return;
    }
    Button& button = *GetComponent<Button>();
    // Background is called even if the button already has a target graphic, so a missing
    // background is created in either case. A target that was set before is kept, and is the one
    // that gets skinned below.
    if (const Ref<Image> background = Background(*skin); !button.TargetGraphic()) {
        button.SetTargetGraphic(background);
    }
    // The target graphic has to be an Image, as sprites are set on it.
    Image& target = *button.TargetGraphic().As<Image>();
    target.SetSprite(skin->DefaultSprite);
    target.SetSliced(true);
    // The override spares the colour alone; sprite and state sprites still come from the skin.
    if (!m_OwerideColor) {
        target.SetColor(skin->DefaultColor);
    }
    button.SetSprites(skin->ButtonSpriteState);
    skin->MatchChildren(*GetSceneObject());
}

// An Image on the object itself wins over one on the child "Background". A new child is created
// when neither is found.
Ref<Image> FlexibleUIButton::Background(const FlexibleUIButtonSkin& skin) const {
    Ref<Image> image = GetComponent<Image>();
    if (const Ref<Transform> child = GetTransform()->Find("Background"); child && !image) {
        image = child->GetComponent<Image>();
    }
    return image ? image : skin.CreateBackground(*GetSceneObject());
}

} // namespace Zelkra
