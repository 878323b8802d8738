#include "playtest/commands/GalleryChecks.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Insets.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

/// Of the screen's pixels: an ink border may overlap by this much.
constexpr float Slack = 6;

/// Where its letters are drawn, on the screen.
Rect DrawnRect(const Text& text) {
    const Ref<RectTransform> rect = text.GetSceneObject()->GetRect();
    const Rect whole = ScreenRect(*rect);
    const Vector2 local = rect->Size();
    if (local.x <= 0 || local.y <= 0) {
        return whole;
    }
    const Vector2 scale = whole.Size() / local;
    const float shrink = text.FontSize() > 0 ? text.FittedSize() / text.FontSize() : 1;
    const Vector2 drawn =
        Vector2(std::min(text.PreferredWidth() * shrink, local.x), std::min(text.PreferredHeight() * shrink, local.y)) *
        scale;
    const Vector2 share = LeadingShare(text.Align());
    const Vector2 spare = whole.Size() - drawn;
    return {whole.X + spare.x * share.x, whole.Y + spare.y * (1 - share.y), drawn.x, drawn.y};
}

/// A panel, a well or a button: a sliced picture that frames what lies on it.
bool IsBox(const SceneObject& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image && image->IsEnabled() && image->Alpha() > 0.05f && image->GetSprite() && image->IsSliced() &&
           image->GetSprite()->HasBorder() && object.GetRect();
}

/// Pages for developers, which no player reaches, name what they show in English.
bool IsForDevelopers(const SceneObject& object) {
    const Ref<Scene> scene = object.GetScene();
    static constexpr std::array names{"Showcase", "Kits", "Effects"};
    return scene && std::ranges::find(names, scene->Name()) != names.end();
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.X >= outer.X - Slack && inner.Y >= outer.Y - Slack &&
           inner.X + inner.Width <= outer.X + outer.Width + Slack &&
           inner.Y + inner.Height <= outer.Y + outer.Height + Slack;
}

} // namespace

void UsePseudoLanguage() {
    Localization::SetPseudo(true);
}

void FindUntranslated(const std::string& view) {
    if (!Localization::IsPseudo()) {
        return;
    }
    for (const Ref<Text>& text : VisibleTexts()) {
        if (!text->IsLiteral() && !text->ComesFromTerms() && !IsForDevelopers(*text->GetSceneObject())) {
            Console::Error(Format("{0}: \"{1}\" comes from no term, at {2}", view, text->PlainText(),
                                  PathOf(*text->GetSceneObject())));
        }
    }
}

void FindSpills(const std::string& view) {
    for (const Ref<Text>& text : VisibleTexts()) {
        const SceneObject& object = *text->GetSceneObject();
        if (!object.GetRect()) {
            continue;
        }
        // What a layout lines up inside a box must stay in it; what is placed beside a box on purpose, as a
        // caption, may lie outside.
        bool laidOut = false;
        bool cut = false;
        bool moving = false;
        for (Ref<Transform> below = object.GetTransform(); below; below = below->Parent()) {
            const SceneObject& each = *below->GetSceneObject();
            moving = moving || Tweens::IsTweening(below);
            cut = cut || each.GetComponent<RectMask>() || each.GetComponent<Mask>();
            const Ref<Transform> above = below->Parent();
            if (!above || each.GetComponent<Canvas>()) {
                break;
            }
            const SceneObject& holder = *above->GetSceneObject();
            laidOut = laidOut || holder.GetComponent<LayoutGroup>();
            if (IsBox(holder)) {
                if (laidOut && !cut && !moving && !Within(DrawnRect(*text), ScreenRect(*holder.GetRect()))) {
                    Console::Error(Format("{0}: \"{1}\" is drawn beyond {2}", view, text->PlainText(), PathOf(holder)));
                }
                break;
            }
        }
    }
}

} // namespace Playtest
