/*
 * Converts insets to and from content data: one number goes to each side, a pair or four values go
 * in order, and writing gives four.
 */
#include "engine/canvas/Insets.h"

namespace Engine {

void Codec<Insets>::Read(Insets& target, const Value& data, Reader&) {
    const std::vector<Value>& sides = data.Items();
    if (!data.IsList()) {
        const float all = data.AsFloat();
        target = {all, all, all, all};
    } else if (sides.size() == 2 || sides.size() == 4) {
        // The index wraps, so [8, 4] gives left 8, top 4, right 8 and bottom 4.
        const auto side = [&](std::size_t index) { return sides[index % sides.size()].AsFloat(); };
        target = {side(0), side(1), side(2), side(3)};
    } else {
        throw FormatError("expected [left, top, right, bottom], [x, y] or one number");
    }
}

Value Codec<Insets>::Write(const Insets& source) {
    Value sides = Value::List();
    sides.Items() = {source.Left, source.Top, source.Right, source.Bottom};
    return sides;
}

} // namespace Engine
