#pragma once

#include "engine/Engine.h"

// What engine/core/Lists.h leaves out. Every random pick draws from the game's shared generator.

namespace Zelkra::ListExtensions {

/// Any one element; a default one (such as an empty `Ref`) from an empty list.
template <class List>
std::ranges::range_value_t<List> SelectRandom(const List& list) {
    if (std::empty(list)) {
        return {};
    }
    return *std::next(std::begin(list), Engine::Random::Range(0, Engine::CountOf(list)));
}

/// As `SelectRandom`, and takes the element out of the list.
template <class T>
T PickRandom(std::vector<T>& list) {
    if (list.empty()) {
        return {};
    }
    auto position = list.begin() + Engine::Random::Range(0, Engine::CountOf(list));
    T picked = *position;
    if constexpr (std::equality_comparable<T>) {
        position = std::find(list.begin(), position, picked);
    }
    list.erase(position);
    return picked;
}

/// Takes up to `number` elements out of the list, in the order drawn.
template <class T>
std::vector<T> PickRandom(std::vector<T>& list, int number) {
    std::vector<T> picked;
    while (Engine::CountOf(picked) < number && !list.empty()) {
        picked.push_back(PickRandom(list));
    }
    return picked;
}

/// The elements at up to `number` different positions, in the order drawn. The list stays as it is.
template <class T>
std::vector<T> SelectRandom(const std::vector<T>& list, int number) {
    std::vector<std::size_t> positions(list.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<T> selected;
    for (const std::size_t position : PickRandom(positions, number)) {
        selected.push_back(list[position]);
    }
    return selected;
}

template <class List>
auto RandomFromList(const List& list) {
    return SelectRandom(list);
}

template <class T>
std::vector<T> RandomFromList(const std::vector<T>& list, int number) {
    return SelectRandom(list, number);
}

/// A copy in random order.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
    return SelectRandom(list, Engine::CountOf(list));
}

/// Calls `action(element, position)`.
template <class List, class Action>
void ForEachWithindex(List&& list, Action action) {
    int position = 0;
    for (auto&& element : list) {
        action(element, position++);
    }
}

/// The position of the first element that passes the test, or -1.
template <class List, std::predicate<const std::ranges::range_value_t<List>&> Test>
int IndexOf(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class T>
std::vector<T>& Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
    return list;
}

/// A copy without the element at `index`.
template <class T>
std::vector<T> RemoveAt(std::vector<T> list, int index) {
    if (index < 0 || index >= Engine::CountOf(list)) {
        throw Engine::ArgumentError(Engine::Format("The list has no element {0}.", index));
    }
    list.erase(list.begin() + index);
    return list;
}

/// The same references as another class or interface. Empty ones stay empty; one that is no `I` throws.
template <class I, class T>
std::vector<Engine::Ref<I>> ForAll(const std::vector<Engine::Ref<T>>& list) {
    std::vector<Engine::Ref<I>> converted;
    for (const Engine::Ref<T>& element : list) {
        if (!converted.emplace_back(element.template As<I>()) && element) {
            throw Engine::ArgumentError(element.GetObject()->ClassName() + " is no " + Engine::TypeName(typeid(I)));
        }
    }
    return converted;
}

/// Of the elements with one key, only the first.
template <class T, class Key>
std::vector<T> DistinctBy(const std::vector<T>& list, Key key) {
    std::unordered_set<std::decay_t<std::invoke_result_t<Key&, const T&>>> seen;
    return Engine::Filtered(list, [&](const T& element) { return seen.insert(std::invoke(key, element)).second; });
}

} // namespace Zelkra::ListExtensions

namespace Zelkra::DictionaryExtensions {

/// Adds the entries of `source` to `target`, whose own stay unless `sameKeyOverride` is set.
template <class Key, class Mapped>
void Merge(Engine::OrderedMap<Key, Mapped>& target, const Engine::OrderedMap<Key, Mapped>& source,
           bool sameKeyOverride) {
    for (const auto& [key, value] : source) {
        if (sameKeyOverride || !target.Contains(key)) {
            target[key] = value;
        }
    }
}

} // namespace Zelkra::DictionaryExtensions
