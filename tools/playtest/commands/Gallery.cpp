#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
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

/// A missing term needs no search: it logs an error by itself.
void Inspect(const std::filesystem::path& shot) {
    const std::string view = shot.stem();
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
        Game game(invocation.Options);
        game.ShotFolder = invocation.Argument;
        if (invocation.Flag) {
            Localization::SetLanguage("de");
            Dorevi::StoredLanguage::Remember();
            game.IsTranslated = true;
        }
        if (invocation.OtherFlag) {
            UsePseudoLanguage();
            game.IsTranslated = true;
        }
        game.OnShot.Subscribe([&](const std::filesystem::path& shot) {
            ++views;
            Inspect(shot);
            FindUntranslated(shot.stem());
            FindSpills(shot.stem());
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

const Added s_Command(Command{"gallery", "DIR", "Saves a picture of every view, and finds what is wrong in them",
                              Gallery, "--german", "Play in German", "--pseudo",
                              "Play in a pseudo-language, and find the texts that come from no term"});

} // namespace
} // namespace Playtest
