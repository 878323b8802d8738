/*
 * Keeps a hero's spells as shared entries in a list whose order is the slot order. Entries are
 * told apart by pointer, so two spells with the same contents can both be in the book.
 */
#pragma once

#include "engine/Engine.h"

namespace Dorevi {

class DynamicHeroSpell;

/// The spells of one hero, in slot order.
class SpellBook {
public:
    using Entry = std::shared_ptr<DynamicHeroSpell>;

    SpellBook() = default;
    explicit SpellBook(std::vector<Entry> spells) : m_Spells(std::move(spells)) {}

    const std::vector<Entry>& Spells() const { return m_Spells; }
    // Takes the list as it is; only `Add` looks for duplicates.
    void Setup(std::vector<Entry> spells) { m_Spells = std::move(spells); }
    /// Unless it holds that very entry.
    void Add(Entry spell) {
        if (!Engine::Contains(m_Spells, spell)) {
            m_Spells.push_back(std::move(spell));
        }
    }
    void Remove(const Entry& spell) { Engine::RemoveFirst(m_Spells, spell); }

    std::size_t size() const { return m_Spells.size(); }
    bool empty() const { return m_Spells.empty(); }
    // `Add`, `Remove` and `Setup` can invalidate these iterators, so don't change the book while
    // looping over it.
    auto begin() const { return m_Spells.begin(); }
    auto end() const { return m_Spells.end(); }

private:
    std::vector<Entry> m_Spells;
};

} // namespace Dorevi
