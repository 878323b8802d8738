#pragma once

#include "engine/canvas/Showing.h"
#include "framework/cards/CardInstance.h"
#include "framework/core/extensions/ColoredObject.h"
#include "ui/cards/views/Elements.h"

namespace Zelkra {
class IdBasedGraphic;
}

namespace Dorevi {

class UnitLevelPanel;

/// The face of any card. Each of its elements is optional.
class GameCardHeader final : public Engine::Component {
public:
    static void Describe(Engine::Class<GameCardHeader>& type);

    /// Without `stats`, the level and the count stay as they are.
    void Show(const Zelkra::IGameCard& card, const Zelkra::GameCardDynamicStats* stats = nullptr);

private:
    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<Engine::Image> m_TypeIcon;
    Engine::Ref<Engine::Text> m_Type;
    Engine::Ref<Engine::Image> m_UnitIcon;
    Engine::Ref<Engine::Text> m_Rarity;
    std::vector<Engine::Ref<Engine::Image>> m_RarityColored;
    Engine::Ref<Engine::Image> m_RarityPanel;
    Engine::Ref<Zelkra::IdBasedGraphic> m_RarityPanelGraphics; ///< By the rarity's value.
    Engine::Ref<Engine::Image> m_RarityLevel;
    Engine::Ref<Zelkra::IdBasedGraphic> m_RarityLevelGraphics;
    Engine::Ref<Engine::Text> m_CardLevel; ///< From 1, whatever the rarity.
    Engine::Ref<Engine::Text> m_CardCount;
};

/// A card's face, level and description, in a detail view.
class CardDetail final : public Engine::Component {
public:
    static void Describe(Engine::Class<CardDetail>& type);

    void SetCard(const Zelkra::IConcreteCard& card);
    /// One that is not owned, at the level at which it will start.
    void SetCard(const Zelkra::IGameCard& card);
    void SetDescription(const std::string& text) { ShowText(m_Description, text); }

private:
    Engine::Ref<GameCardHeader> m_CardHeader;
    Engine::Ref<UnitLevelPanel> m_LevelPanel;
    Engine::Ref<Engine::Text> m_Description;
    Engine::Ref<Engine::Text> m_Title; ///< Optional: the card's name over the whole detail, as its face has it too.
};

/// Tints several objects alike.
class ColorizeComponent final : public Engine::Component {
public:
    static void Describe(Engine::Class<ColorizeComponent>& type);

    void Show(Engine::Color color);

private:
    std::vector<Zelkra::ColoredObject> m_ColorObjects;
};

} // namespace Dorevi
