/*
 * Registers reward lines and reward types with the engine, and holds what lines of different
 * classes share: the span of what they can give and the copying of their numbers.
 */
#include "framework/rewards/RewardAmount.h"

#include "engine/render/Sprite.h"

using namespace Engine;

namespace Zelkra {

void RewardAmount::Describe(Class<RewardAmount>& type) {
    type.Field("Type", &RewardAmount::Type)
        .Field("Probability", &RewardAmount::Probability)
        .Field("MinAmount", &RewardAmount::MinAmount)
        .Field("MaxAmount", &RewardAmount::MaxAmount)
        .Field("Amount", &RewardAmount::Amount);
}
ENGINE_CLASS(RewardAmount, Object);

Vector2Int RewardAmount::Range() const {
    // A fixed line of 5 gives (5, 5), so callers can read x and y without asking for the type.
    return IsRange() ? Vector2Int(MinAmount, MaxAmount) : Vector2Int(Amount, Amount);
}

// Knows only the fields of this class, so a subclass has to copy what it adds itself.
void RewardAmount::CopyMe(RewardAmount& other) const {
    other.Type = Type;
    other.Probability = Probability;
    other.MinAmount = MinAmount;
    other.MaxAmount = MaxAmount;
    other.Amount = Amount;
}

void RewardType::Describe(Class<RewardType>& type) {
    type.Required("Icon", &RewardType::Icon);
}
ENGINE_CLASS(RewardType, Asset);

} // namespace Zelkra
