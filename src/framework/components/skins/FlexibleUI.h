#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/Control.h"

// Buttons that take their look from an asset, where others take it from a prefab.

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Zelkra {

class FlexibleUIButton;

enum class ButtonType { Default, Confirm, Decline, Text, Icon, IconAndText };
ENGINE_ENUM(ButtonType, Default, Confirm, Decline, Text, Icon, IconAndText);

class FlexibleUIButtonSkin final : public Engine::Asset {
public:
    static void Describe(Engine::Class<FlexibleUIButtonSkin>& type);

    ButtonType Type = ButtonType::Default;
    Engine::Ref<Engine::Sprite> DefaultSprite;
    Engine::SpriteStates ButtonSpriteState;
    Engine::Color DefaultColor;
    bool WithIcon = false;
    Engine::Ref<Engine::Sprite> DefaultIcon;
    bool WithText = false;
    std::string DefaultText;
    Engine::Color TextColor;
    Engine::Ref<Engine::SceneObject> Prefab;

    /// A copy of the prefab; without one, a button is put together.
    Engine::Ref<FlexibleUIButton> Create() const;

    // Each adds a child to the object.
    Engine::Ref<Engine::Image> CreateBackground(Engine::SceneObject& object) const;
    /// A square in its middle.
    Engine::Ref<Engine::Image> CreateIcon(Engine::SceneObject& object) const;
    Engine::Ref<Engine::Text> CreateText(Engine::SceneObject& object) const;
    /// Adds and removes the children "Icon" and "Text", until it has those that this skin has.
    void MatchChildren(Engine::SceneObject& object) const;
};

class FlexibleUIData final : public Engine::Asset {
public:
    static void Describe(Engine::Class<FlexibleUIData>& type);

    /// The first of that type, or else the first of all.
    Engine::Ref<FlexibleUIButtonSkin> GetButtonSkin(ButtonType type) const;

private:
    std::vector<Engine::Ref<FlexibleUIButtonSkin>> m_ButtonsSkin;
};

/// Applies its skin when it is created, and then keeps that look.
class FlexibleUI : public Engine::Component {
public:
    static void Describe(Engine::Class<FlexibleUI>& type);

    virtual void OnSkinUI() {}

protected:
    void WhenCreated() override { OnSkinUI(); }

    Engine::Ref<FlexibleUIData> m_SkinData;
};

/// Skins the button on its object.
class FlexibleUIButton final : public FlexibleUI {
public:
    static void Describe(Engine::Class<FlexibleUIButton>& type);

    void OnSkinUI() override;
    void CheckContent(std::vector<std::string>& problems) const override;

private:
    Engine::Ref<Engine::Image> Background(const FlexibleUIButtonSkin& skin) const;

    ButtonType m_ButtonType = ButtonType::Default;
    bool m_OwerideColor = false; ///< Whether the background keeps its own colour.
};

} // namespace Zelkra
