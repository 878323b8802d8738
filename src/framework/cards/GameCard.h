#pragma once

#include "engine/Engine.h"
#include "framework/core/Identity.h"
#include "framework/core/text/TextReference.h"

namespace Engine {
class Sprite;
}

namespace Zelkra {

class GameCardRarity final : public Engine::Asset {
public:
    static void Describe(Engine::Class<GameCardRarity>& type);

    std::string Name() const { return Label.Value(); }

    TextReference Label;
    int Value = 0; ///< Higher is rarer.
    Engine::Color Color = Engine::Color::White();
};

/// What sort of unit, spell or hero a card shows.
class GameCardType : public Engine::Asset {
public:
    static void Describe(Engine::Class<GameCardType>& type);

    virtual std::string Name() const { return Label.Value(); }

    TextReference Label;
    Engine::Ref<Engine::Sprite> Icon;
};

/// A card as the collection shows it. Texts are in the current language.
class IGameCard : public virtual IIdentificable {
public:
    virtual std::string Name() const = 0;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual Engine::Ref<GameCardType> Type() const = 0;
    virtual std::string Description() const = 0;
    virtual Engine::Ref<GameCardRarity> Rarity() const = 0;
};

/// The definition of a card, the same for every player.
class ScriptableGameCard : public Engine::Asset, public virtual IGameCard {
public:
    static void Describe(Engine::Class<ScriptableGameCard>& type);

    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    std::string Name() const override { return CardName.Value(); }
    Engine::Ref<Engine::Sprite> Icon() const override { return CardIcon; }
    Engine::Ref<GameCardType> Type() const override { return CardType; }
    std::string Description() const override { return CardDescription.Value(); }
    Engine::Ref<GameCardRarity> Rarity() const override { return CardRarity; }

    Engine::Ref<GameCardRarity> CardRarity;
    TextReference CardName;
    Engine::Ref<Engine::Sprite> CardIcon;
    TextReference CardDescription;
    Engine::Ref<GameCardType> CardType;

private:
    int m_Id = 0; ///< Saves hold it, so it never changes once shipped.
};

/// The base of a card's numbers at one level.
struct GameCardLevelAtributes {
    static void Describe(Engine::Class<GameCardLevelAtributes>& type);

    int Level = 0; ///< Only shown; rows are found by their position.
};

/// A card with one `Row` of numbers for each level.
template <class Row>
class IGameCardWithAttributes : public virtual IGameCard {
public:
    using Attributes = Row;

    /// Levels count from 1, and those past the last row share it.
    virtual const Row& GetCardAttributes(int level) const = 0;
    virtual const std::vector<Row>& GetLevelAttributes() const = 0;
    virtual void SetLevelAtributes(std::vector<Row> attributes) = 0;
};

template <class Row>
class GameCard : public ScriptableGameCard, public virtual IGameCardWithAttributes<Row> {
public:
    static void Describe(Engine::Class<GameCard>& type) {
        type.Field("CardLevelAttributes", &GameCard::m_CardLevelAttributes);
    }

    const Row& GetCardAttributes(int level) const override {
        if (level < 1 || m_CardLevelAttributes.empty()) {
            throw Engine::ArgumentError(Engine::Format("The card {0} has no level {1}.", AssetName(), level));
        }
        return m_CardLevelAttributes.at(std::min(level, Engine::CountOf(m_CardLevelAttributes)) - 1);
    }
    const std::vector<Row>& GetLevelAttributes() const override { return m_CardLevelAttributes; }
    void SetLevelAtributes(std::vector<Row> attributes) override { m_CardLevelAttributes = std::move(attributes); }

    void CheckContent(std::vector<std::string>& problems) const override {
        if (m_CardLevelAttributes.empty()) {
            problems.emplace_back("A card needs at least one level.");
        }
    }

private:
    std::vector<Row> m_CardLevelAttributes;
};

enum class CardType { Unit, Hero, Spell };
ENGINE_ENUM(CardType, Unit, Hero, Spell);

/// Any card, for a list that only shows it.
struct Card {
    std::string Name;
    Engine::Ref<Engine::Sprite> Icon;
    Engine::Color Color = Engine::Color::White(); ///< Of its rarity.
    CardType Type = CardType::Unit;
};

/// A card that the player has yet to find.
struct UnOwnedCard {
    int Id() const { return Card->Id(); }

    std::shared_ptr<IGameCard> Card;
    bool Unlocked = false; ///< Whether it can be found already.
};

} // namespace Zelkra
