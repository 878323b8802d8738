#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Zelkra {

enum class AmountType { Range, Amount };
ENGINE_ENUM(AmountType, Range, Amount);

/// One line of a reward. The same classes describe what content offers and what a draw has given.
class RewardAmount : public Engine::Object {
public:
    static void Describe(Engine::Class<RewardAmount>& type);

    bool IsRange() const { return Type == AmountType::Range; }
    /// The least and the most that it can give.
    Engine::Vector2Int Range() const;

    /// Whether watching a video may double it.
    virtual bool IsIncreasable() const { return true; }
    virtual Engine::Ref<Engine::Sprite> RewardGraphic() const = 0;
    /// Equal for lines of one class that give the same thing.
    virtual int RewardId() const = 0;
    /// A new line of the same class.
    virtual std::shared_ptr<RewardAmount> Clone() const = 0;
    /// Writes its numbers into `other`.
    virtual void CopyMe(RewardAmount& other) const;

    AmountType Type = AmountType::Range;
    /// In percent: the chance in an And list, where 0 counts as 100, or the weight in an Or list.
    float Probability = 100;
    int MinAmount = 0;
    int MaxAmount = 1;
    int Amount = 1; ///< The fixed amount, or the one that was drawn.
};

using RewardList = std::vector<std::shared_ptr<RewardAmount>>;

enum class ConditionType {
    And, ///< Every line whose roll wins.
    Or   ///< One line, by weight.
};
ENGINE_ENUM(ConditionType, And, Or);

template <class T>
struct ConditionalReward {
    static void Describe(Engine::Class<ConditionalReward>& type) {
        type.Field("ConditionType", &ConditionalReward::ConditionType).Field("Rewards", &ConditionalReward::Rewards);
    }

    Zelkra::ConditionType ConditionType = Zelkra::ConditionType::And;
    std::vector<std::shared_ptr<T>> Rewards;
};

/// A kind of reward, as previews show it.
class RewardType final : public Engine::Asset {
public:
    static void Describe(Engine::Class<RewardType>& type);

    Engine::Ref<Engine::Sprite> Icon;
};

class IRewardTypeDecoration {
public:
    virtual ~IRewardTypeDecoration() = default;

    /// Restyles the icon of a preview line.
    virtual void Decorate(Engine::Image& image) const = 0;
    virtual bool Equals(const IRewardTypeDecoration& other) const = 0;
};

/// One line of a preview: "40 to 60 gold".
struct RewardTypeCount {
    int Id = 0; ///< Lines with the same one are added up.
    Engine::Ref<RewardType> Type;
    int AggregateId = 0; ///< For cards, the value of the rarity.
    int MinAmount = 0;
    int MaxAmount = 0;
    std::vector<std::shared_ptr<const IRewardTypeDecoration>> Decorations;
};

using RewardPreview = std::vector<RewardTypeCount>;

} // namespace Zelkra
