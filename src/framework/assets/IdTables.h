/*
 * Lets content choose a colour or a sprite for a number, a flag or an `ItemProgressState`. The id
 * tables hold a list of entries and search it at each call, while the other tables hold one field
 * for each case and so need no default. Each `Describe` names the fields for content, and the
 * getters then read them without changing anything.
 */
#pragma once

#include "framework/assets/Repositories.h"

// Colours and sprites by id, flag or state. The first matching entry counts, and `Default` stands for all other ids.

namespace Engine {
// A declaration is enough here, as the tables hold only references to sprites; the source file
// includes the full type.
class Sprite;
}

namespace Zelkra {

struct ColorForId {
    int Id = 0;
    Engine::Color Color;

    static void Describe(Engine::Class<ColorForId>& type);
};

struct GraphicForId {
    int Id = 0;
    Engine::Ref<Engine::Sprite> Graphic;

    static void Describe(Engine::Class<GraphicForId>& type);
};

/// `{Default: "#fff", IdColor: [{Id: 1, Color: "#f00"}]}`
class IdBasedColor final : public Engine::Asset {
public:
    static void Describe(Engine::Class<IdBasedColor>& type);

    Engine::Color GetColor(int id) const;
    Engine::Color Default() const { return m_Default; }

private:
    Engine::Color m_Default;
    std::vector<ColorForId> m_IdColor;
};

/// `{Default: icons/gate, IdGraphics: [{Id: 1, Graphic: icons/key}]}`
class IdBasedGraphic final : public Engine::Asset {
public:
    static void Describe(Engine::Class<IdBasedGraphic>& type);

    Engine::Ref<Engine::Sprite> GetGraphic(int id) const;
    const Engine::Ref<Engine::Sprite>& Default() const { return m_Default; }

private:
    Engine::Ref<Engine::Sprite> m_Default;
    std::vector<GraphicForId> m_IdGraphics;
};

class BoolBasedGraphic final : public Engine::Asset {
public:
    static void Describe(Engine::Class<BoolBasedGraphic>& type);

    Engine::Ref<Engine::Sprite> GetGraphic(bool state) const { return state ? m_TrueGaphic : m_FalseGaphic; }

private:
    Engine::Ref<Engine::Sprite> m_TrueGaphic;
    Engine::Ref<Engine::Sprite> m_FalseGaphic;
};

enum class ItemProgressState { Locked, Unlocked, Completed };
ENGINE_ENUM(ItemProgressState, Locked, Unlocked, Completed);

template <class T>
class ProgressStateBased : public Engine::Asset {
public:
    static void Describe(Engine::Class<ProgressStateBased>& type) {
        type.Field("Unlocked", &ProgressStateBased::m_Unlocked)
            .Field("Locked", &ProgressStateBased::m_Locked)
            .Field("Completed", &ProgressStateBased::m_Completed);
    }

    // Tests for `Locked` and `Completed` and gives `m_Unlocked` for whatever is left, so a state
    // added to the enum would look unlocked until it gets a case here. Despite the name, the
    // result is a `T`, which is a colour in `ProgressStateBasedColor`.
    T GetGraphic(ItemProgressState state) const {
        return state == ItemProgressState::Locked      ? m_Locked
               : state == ItemProgressState::Completed ? m_Completed
                                                       : m_Unlocked;
    }

private:
    T m_Unlocked;
    T m_Locked;
    T m_Completed;
};

class ProgressStateBasedColor final : public ProgressStateBased<Engine::Color> {
public:
    static void Describe(Engine::Class<ProgressStateBasedColor>& type);
};

class ProgressStateBasedGraphic final : public ProgressStateBased<Engine::Ref<Engine::Sprite>> {
public:
    static void Describe(Engine::Class<ProgressStateBasedGraphic>& type);
};

} // namespace Zelkra
