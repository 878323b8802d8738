/*
 * Gives canvas tests a root canvas built from YAML and turns gestures into fed input followed by
 * frames. Show must come first, since lookups by path start at the root it stores. Points are
 * offsets from the middle of a 1920 by 1080 screen, with y upwards.
 */
#pragma once

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Testing {

/// An overlay canvas, and a finger.
class CanvasFixture : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Takes the canvas's children, as a map in braces.
    void Show(const std::string& children) {
        m_Root = Spawn("{rect: {}, Canvas: {}, children: " + children + "}");
        Step();
    }
    template <class T = Engine::RectTransform>
    Engine::Ref<T> At(std::string_view path) const {
        return m_Root->GetTransform()->Find(path)->GetComponent<T>();
    }

    /// From the middle of the screen.
    static Engine::Vector2 Point(float x, float y) { return {960 + x, 540 + y}; }
    static std::string NameAt(float x, float y) {
        const Engine::Ref<Engine::SceneObject> hit = Engine::Input::ObjectAt(Point(x, y));
        return hit ? hit->Name() : "";
    }
    void Tap(Engine::Vector2 point) {
        Engine::Input::FeedPointerDown(point);
        Engine::Input::FeedPointerUp(point);
        // Down and up are fed together but handled in separate frames, so two are needed before
        // the tap is complete.
        Step(2);
    }
    /// In ten frames.
    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::Input::FeedPointerDown(from);
        Step();
        for (int frame = 1; frame <= 10; ++frame) {
            // The tenth move already lands on the end point, so the release adds no jump.
            Engine::Input::FeedPointerMove(Engine::Lerp(from, to, frame / 10.0f));
            Step();
        }
        Engine::Input::FeedPointerUp(to);
        Step();
    }
    void Press(Engine::Key key) {
        Engine::Input::FeedKey(key, true);
        Engine::Input::FeedKey(key, false);
        Step();
    }

    Engine::Ref<Engine::SceneObject> m_Root;
};

} // namespace Testing
