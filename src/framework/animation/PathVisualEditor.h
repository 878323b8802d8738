#pragma once

#include "engine/Engine.h"

namespace Engine {
class LineRenderer;
}

namespace Zelkra {

/// A tool's aid: shows a path as a line on an object, and reads back what has been done to the line's points.
class PathVisualEditor {
public:
    std::vector<Engine::Vector3> Path;
    bool Loop = false; ///< Whether `Path` ends where it began.

    /// In every frame. The line is there while `editing` is on.
    void Update(Engine::SceneObject& object, bool editing, std::vector<Engine::Vector3> path);
    void ShowEditor(Engine::SceneObject& object);
    void HideEditor();

private:
    /// Flat, and without points that repeat the one before.
    void SaveLine();

    Engine::Ref<Engine::LineRenderer> m_EditorLine;
};

} // namespace Zelkra
