#pragma once

#include "ui/cards/views/Elements.h"

namespace Dorevi {

class Fraction;
class GameCardHeader;
class IPlayerHero;
class IPlayerSetup;

/// A hero's face, name and level.
class HeroHeader : public Engine::Component {
public:
    static void Describe(Engine::Class<HeroHeader>& type);

    virtual void SetHero(const IPlayerHero& hero, int playerNumber);

    const Engine::Ref<Engine::Image>& Icon() const { return m_Icon; }
    /// The number, or "Max".
    static std::string LevelLabel(const IPlayerHero& hero);

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_LevelText;
    Engine::Ref<GameCardHeader> m_Frame; ///< Optional: shows the rarity of the hero's card.
};

class FractionHeroHeader final : public HeroHeader {
public:
    static void Describe(Engine::Class<FractionHeroHeader>& type);

    void SetHero(const IPlayerHero& hero, int playerNumber) override;

private:
    Engine::Ref<Engine::Image> m_FractionIcon;
    Engine::Ref<Engine::Text> m_FractionName;
    Engine::Ref<Engine::Text> m_Description;
};

/// The portrait of one side of a battle.
class HeroAvatarHeader final : public HeroHeader {
public:
    static void Describe(Engine::Class<HeroAvatarHeader>& type);

    void SetHero(const IPlayerHero& hero, int playerNumber) override;
    /// Hides the avatar of a side that shows no hero.
    void SetHero(const IPlayerSetup& setup);

private:
    Engine::Ref<Engine::Image> m_Avatar;
};

class FractionHeader final : public Engine::Component {
public:
    static void Describe(Engine::Class<FractionHeader>& type);

    void SetFraction(const Fraction& fraction);

private:
    Engine::Ref<Engine::Image> m_FractionIcon;
    Engine::Ref<Engine::Text> m_FractionName;
};

} // namespace Dorevi
