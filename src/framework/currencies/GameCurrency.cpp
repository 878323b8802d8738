/*
 * Checks, changes and restores an owned amount. A failed check raises an event and leaves the
 * amount alone, while changes and stored texts are brought into the range from 0 to the largest
 * `int`.
 */
#include "framework/currencies/GameCurrency.h"

#include "engine/render/Sprite.h"

#include <algorithm>

using namespace Engine;

namespace Zelkra {

void GameCurrency::Describe(Class<GameCurrency>& type) {
    type.Field("Icon", &GameCurrency::m_Icon);
}
ENGINE_CLASS(GameCurrency, PersistentInt);

bool GameCurrency::HasEnought(int transactionValue, std::string checkSource) {
    if (Value() >= transactionValue) {
        return true;
    }
    OnInsuficientCurency.Raise({{this, transactionValue}, std::move(checkSource)});
    return false;
}

void GameCurrency::Add(std::int64_t change) {
    std::int64_t sum = 0;
    // If even 64 bits overflow, the sign of the change tells which bound was passed. Otherwise the
    // clamp below does the work: 5 with a change of -8 gives -3, stored as 0.
    if (__builtin_add_overflow(std::int64_t{Value()}, change, &sum)) {
        sum = change < 0 ? 0 : INT32_MAX;
    }
    SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
}

std::optional<int> GameCurrency::ReadStoredText(const std::string& text) {
    const Engine::Value data = text.empty() ? Engine::Value() : Json::Parse(text);
    // Compared as a double, since 3000000000 would not fit an `int`; it is taken as 2147483647.
    if (data.IsNumber() && (data.AsDouble() < 0 || data.AsDouble() > INT32_MAX)) {
        const int mended = data.AsDouble() < 0 ? 0 : INT32_MAX;
        Console::Warning(
            Format("The stored amount of {0}, {1}, is out of range; it is taken as {2}.", AssetName(), text, mended));
        return mended;
    }
    return PersistentInt::ReadStoredText(text);
}

} // namespace Zelkra
