#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/commands/GalleryChecks.h"
#include "profile/settings/StoredLanguage.h"

using namespace Engine;

namespace Playtest {
namespace {

/// A plain button that calls nothing, and beside which nothing else listens.
bool IsUnbound(const SceneObject& object) {
    const Ref<Button> button = object.GetComponent<Button>();
    return button && ClassRef::Of<Button>().IsClassOf(*button) && button->IsInteractable() &&
           !button->OnClick.HasHandlers() && object.GetComponents<IPointerClickHandler>().size() == 1 &&
           object.GetComponents<IPointerDownHandler>().size() == 1;
}

/// Whether it, or something that it is part of, is being moved or scaled: as a popup is, while it pops up.
bool IsInMotion(const SceneObject& object) {
    for (Ref<Transform> above = object.GetTransform(); above; above = above->Parent()) {
        if (Tweens::IsTweening(above)) {
            return true;
        }
    }
    return false;
}

/// Thinner than this, a strip along an edge may be the rounding of the picture's size.
constexpr int s_ThinnestBand = 2;
/// By how much, in units of the screen, something may reach past the edge before it counts as cut.
constexpr float s_Overhang = 1;
/// Targets are measured a unit of the screen at a time, so one that is just large enough may come out a unit short.
constexpr float s_Sampling = 1;
/// The share of a panel that may lie beyond the edge, as the rounded end of a bar does.
constexpr float s_MostBleed = 0.25f;

/// Whether a row of the shot, or a column if `across`, is black throughout: there no camera and no canvas draws, since
/// nothing that is drawn is pure black.
bool IsUndrawn(const Texture& shot, int line, bool column) {
    const std::span<const std::uint8_t> pixels = shot.Bytes();
    const int length = column ? shot.Height() : shot.Width();
    for (int along = 0; along < length; ++along) {
        const auto pixel =
            static_cast<std::size_t>(column ? along * shot.Width() + line : line * shot.Width() + along) * 4;
        if (pixels[pixel] != 0 || pixels[pixel + 1] != 0 || pixels[pixel + 2] != 0) {
            return false;
        }
    }
    return true;
}

/// Bands along the edges of the window in which nothing is drawn.
void FindBands(const std::string& view, const Texture& shot) {
    struct Edge {
        const char* Name;
        bool Column;
        bool FromEnd;
    };
    static constexpr std::array edges{Edge{"bottom", false, false}, Edge{"top", false, true}, Edge{"left", true, false},
                                      Edge{"right", true, true}};
    for (const Edge& edge : edges) {
        const int lines = edge.Column ? shot.Width() : shot.Height();
        int band = 0;
        while (band < lines && IsUndrawn(shot, edge.FromEnd ? lines - 1 - band : band, edge.Column)) {
            ++band;
        }
        if (band == lines) {
            Console::Error(Format("{0}: nothing is drawn in the window", view));
            return;
        }
        if (band >= s_ThinnestBand) {
            Console::Error(
                Format("{0}: nothing is drawn in {1} pixels at the {2} of the window", view, band, edge.Name));
        }
    }
}

bool IsWithinAny(const SceneObject& object, const std::vector<const SceneObject*>& outer) {
    for (Ref<Transform> above = object.GetTransform()->Parent(); above; above = above->Parent()) {
        if (Contains(outer, above->GetSceneObject().Get())) {
            return true;
        }
    }
    return false;
}

/// Texts and targets of the interface that reach past the window's edge, and panels that it cuts by more than a
/// quarter. Only pictures may bleed past it: backdrops and bars that span the window from side to side or from top to
/// bottom, the ends of bars hidden beyond it, and lights and glows, which catch no pointer.
void FindCutOff(const std::string& view) {
    const Rect window = Screen::SafeArea();
    std::vector<const SceneObject*> cut;
    for (const Ref<SceneObject>& object : Scenes::AllObjects()) {
        const Ref<Graphic> graphic = object->GetComponent<Graphic>();
        const Ref<Text> text = object->GetComponent<Text>();
        const bool isControl = Input::IsTappable(*object);
        const bool isShown = graphic && graphic->IsActiveAndEnabled() && graphic->Alpha() >= 0.02f &&
                             (!text || !text->GetText().empty());
        const std::optional<Rect> area = MaskedRect(*object);
        if (!(isShown || isControl) || !area || !VisibleRect(*object) || IsInMotion(*object)) {
            continue;
        }
        const Vector2 before = window.Min() - area->Min(), after = area->Max() - window.Max();
        const Vector2 past = glm::max(before, after);
        if (std::max(past.x, past.y) <= s_Overhang) {
            continue;
        }
        const bool spans = (before.x >= 0 && after.x >= 0) || (before.y >= 0 && after.y >= 0);
        const bool isPicture = !text && !isControl;
        const bool bleeds =
            spans || !graphic->CatchesPointer() || glm::all(glm::lessThanEqual(past, area->Size() * s_MostBleed));
        if (!(isPicture && bleeds)) {
            cut.push_back(object.Get());
        }
    }
    for (const SceneObject* object : cut) {
        if (!IsWithinAny(*object, cut)) {
            const Rect area = *MaskedRect(*object);
            Console::Error(Format("{0}: the window's edge cuts {1} at [{2:0} {3:0} {4:0} {5:0}]", view, PathOf(*object),
                                  area.X, area.Y, area.Width, area.Height));
        }
    }
}

/// Tappable objects that a finger can miss: less than the least touch size wide or high, with their margin and less
/// the targets that overlap them. What a list's mask cuts is passed over, since it scrolls into full view.
void FindSmallTargets(const std::string& view, bool isOverview) {
    for (const Ref<SceneObject>& object : Tappables()) {
        if (IsInMotion(*object) || (isOverview && !object->GetRect())) {
            continue;
        }
        if (const std::optional<Rect> masked = MaskedRect(*object);
            masked && masked->Size() != ScreenRect(*object->GetRect()).Size()) {
            continue;
        }
        const Vector2 scale = ScreenUnitsPerReference(*object);
        const std::optional<Vector2> reach = TouchExtent(*object, LeastTouchSize * scale);
        if (!reach) {
            continue;
        }
        const Vector2 extent = *reach / scale;
        if (glm::any(glm::lessThan(extent, Vector2(LeastTouchSize) - s_Sampling / scale))) {
            Console::Error(Format("{0}: a finger can miss {1}, which it reaches only {2:0}x{3:0}", view,
                                  PathOf(*object), extent.x, extent.y));
        }
    }
}

/// Logs an error for each fault. A missing term needs no search: it logs an error by itself.
void Inspect(const std::string& view, const Texture& picture, bool isOverview) {
    FindBands(view, picture);
    FindCutOff(view);
    FindSmallTargets(view, isOverview);
    FindUntranslated(view);
    FindSpills(view);
    for (const Ref<Text>& text : VisibleTexts()) {
        if (text->IsClipped()) {
            Console::Error(
                Format("{0}: \"{1}\" does not fit {2}", view, text->PlainText(), PathOf(*text->GetSceneObject())));
        }
        if (const float size = ShownSize(*text);
            size < LeastReadableSize - 0.05f && !IsInMotion(*text->GetSceneObject())) {
            Console::Error(Format("{0}: \"{1}\" is only {2:0} high at {3}", view, text->PlainText(), size,
                                  PathOf(*text->GetSceneObject())));
        }
    }
    for (const Ref<SceneObject>& object : Tappables()) {
        if (IsUnbound(*object)) {
            Console::Error(Format("{0}: the button {1} does nothing", view, PathOf(*object)));
        }
    }
}

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

void CompileShaders(Game&) {
    const std::filesystem::path folder = Content::Folder() / "shaders";
    for (const std::filesystem::path& file : FilesBelow(folder, ".glsl")) {
        const Ref<Shader> shader = Content::Get<Shader>(file.lexically_relative(folder).replace_extension().string());
        // The others are only there to be included.
        if (shader->Source().find("Shade(") != std::string::npos) {
            Runtime::Find<Renderer>()->Compile(*shader);
        }
    }
}

bool Gallery(const Invocation& invocation, Value& summary) {
    std::size_t views = 0, problems = 0;
    const auto visit = [&](const std::string& page, const std::function<void(Game&)>& play) {
        Game game(WithFolderWithin(invocation.Options, page));
        game.ShotFolder = invocation.Argument;
        // English unless asked for German, whatever the system's locale.
        Localization::SetLanguage(invocation.Flag ? "de" : Localization::DefaultLanguage);
        Dorevi::StoredLanguage::Remember();
        game.IsTranslated = invocation.Flag;
        if (invocation.OtherFlag) {
            UsePseudoLanguage();
            game.IsTranslated = true;
        }
        game.OnShot.Subscribe([&](const std::filesystem::path& shot) {
            ++views;
            Inspect(shot.stem(), *game.LastShot(), game.IsOverview);
        });
        Catching(page, [&] { play(game); });
        game.Quit();
        problems += game.Errors().size();
    };

    visit("shaders", CompileShaders);
    for (const GalleryPage& page : All<GalleryPage>()) {
        visit(page.Name, page.Visit);
    }
    const std::filesystem::path sources = std::filesystem::canonical(Content::Folder()).parent_path();
    for (const std::filesystem::path& script : FilesBelow(sources / "tools/playtest/gallery", ".play")) {
        visit(script.stem(), [&](Game& game) { PlayScript(game, script); });
    }
    summary.Set("views", views);
    summary.Set("problems", problems);
    return problems == 0;
}

void InspectStep(Game& game, const Arguments&) {
    Inspect("inspect", *game.Picture(), game.IsOverview);
}

const Added s_Step(Step{"inspect", "", InspectStep});

const Added s_Command(Command{"gallery", "DIR", "Saves a picture of every view, and finds what is wrong in them",
                              Gallery, "--german", "Play in German", "--pseudo",
                              "Play in a pseudo-language, and find the texts that come from no term"});

} // namespace
} // namespace Playtest
