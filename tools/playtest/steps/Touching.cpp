/*
 * Turns script words into taps, drags, scrolling, keys and typed text. ReadPlace moves a shared
 * index past what it has read, so the caller finds the next place, time or number behind a place
 * of either form. Input that is fed directly is followed by game.Flush().
 */
#include "playtest/Script.h"

using namespace Engine;

namespace Playtest {
namespace {

/// Reads a path, or two numbers, and moves `index` past it.
Vector2 ReadPlace(Game& game, const Arguments& arguments, std::size_t& index) {
    // Both words have to be numbers. In "100 200 2" the place is (100, 200) and the 2 is left for
    // the caller; in "Menu/Play 2" the first word is a path and the index moves by one.
    if (index + 1 < arguments.Count() && ParseFloat(arguments.Word(index)) && ParseFloat(arguments.Word(index + 1))) {
        index += 2;
        return {arguments.Number(index - 2), arguments.Number(index - 1)};
    }
    return game.Reach(arguments.Word(index++));
}

void Tap(Game& game, const Arguments& arguments) {
    std::size_t index = 0;
    const Vector2 place = ReadPlace(game, arguments, index);
    game.Tap(place, index < arguments.Count() ? arguments.Seconds(index) : 0);
}

void DoubleTap(Game& game, const Arguments& arguments) {
    std::size_t index = 0;
    const Vector2 place = ReadPlace(game, arguments, index);
    game.Tap(place);
    game.Tap(place);
}

void Drag(Game& game, const Arguments& arguments) {
    std::size_t index = 0;
    const Vector2 from = ReadPlace(game, arguments, index);
    // The start is read in a statement of its own, because C++ leaves the order of arguments
    // within one call open and both reads move the index.
    game.Drag(from, ReadPlace(game, arguments, index));
}

void Scroll(Game& game, const Arguments& arguments) {
    std::size_t index = 0;
    // The pointer goes there first, so that the scroll happens over the place.
    Input::FeedPointerMove(ReadPlace(game, arguments, index));
    Input::FeedScroll({0, arguments.Number(index)});
    game.Flush();
}

void PressKey(Game& game, const Arguments& arguments) {
    game.Press(static_cast<Key>(NamesOfEnum(Key{}).Read(arguments.Word(0))));
}

void Type(Game& game, const Arguments& arguments) {
    Input::FeedText(arguments.From(0));
    game.Flush();
}

const Added s_Steps(Step{"tap", "PLACE [TIME]", Tap}, Step{"double-tap", "PLACE", DoubleTap},
                    Step{"drag", "PLACE PLACE", Drag}, Step{"scroll", "PLACE NOTCHES", Scroll},
                    Step{"key", "KEY", PressKey}, Step{"type", "TEXT", Type});

} // namespace
} // namespace Playtest
