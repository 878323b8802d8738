/*
 * Keeps a path and an editable line in step. The given path fills the line only when the line is
 * created; after that, SaveLine replaces Path with the line's points in each editing update.
 * SaveLine needs the line, so ShowEditor runs first.
 */
#include "framework/animation/PathVisualEditor.h"

#include "engine/render/effects/LineRenderer.h"
#include "framework/core/helpers/MathHelper.h"

using namespace Engine;

namespace Zelkra {

namespace {

constexpr std::size_t CostlyPointCount = 100;

// Ignores z, which SaveLine flattens to 0 anyway.
bool Coincide(Vector3 a, Vector3 b) {
    return MathHelper::EqualsInTolerance(a.x, b.x, MathHelper::EPSILON) &&
           MathHelper::EqualsInTolerance(a.y, b.y, MathHelper::EPSILON);
}

} // namespace

void PathVisualEditor::Update(SceneObject& object, bool editing, std::vector<Vector3> path) {
    Path = std::move(path);
    if (editing) {
        ShowEditor(object);
        SaveLine();
    } else {
        HideEditor();
    }
}

void PathVisualEditor::ShowEditor(SceneObject& object) {
    if (!m_EditorLine) {
        m_EditorLine = object.AddComponent<LineRenderer>();
        m_EditorLine->SetSortingOrder(1000);
        m_EditorLine->SetWidth(5, 5);
        m_EditorLine->SetWorldSpace(true);
        m_EditorLine->SetPoints(Path);
    }
}

void PathVisualEditor::HideEditor() {
    if (const Ref<LineRenderer> line = std::exchange(m_EditorLine, nullptr)) {
        line->DestroyComponent();
    }
}

void PathVisualEditor::SaveLine() {
    Path.clear();
    for (const Vector3& point : m_EditorLine->Points()) {
        if (Path.empty() || !Coincide(point, Path.back())) {
            Path.emplace_back(point.x, point.y, 0);
        }
    }
    // With Loop, A B becomes A B A; without it, A B A becomes A B. A single point coincides with
    // itself, so the size test keeps it from being dropped.
    if (Path.size() > 1 && Coincide(Path.front(), Path.back()) != Loop) {
        Loop ? Path.push_back(Path.front()) : Path.pop_back();
    }
    if (Path.size() >= CostlyPointCount) {
        Console::Error(Format("Vykonovo narocne cesta ma: {0} bodov OPTIMALIZUJ CESTU", Path.size()));
    }
    // Shows the tidied path, which the next update then reads back.
    m_EditorLine->SetPoints(Path);
}

} // namespace Zelkra
