/*
 * Answers requests for content, mostly by passing them on to the current Library. FindObject gives
 * null for an unknown name, while GetObject makes the same search and throws. Files other than
 * YAML go around the Library: ReadFile takes them straight from the content folder, which is found
 * from the place of the running program.
 */
#include "engine/content/Content.h"

#include "engine/content/Library.h"
#include "engine/data/Codecs.h"
#include "engine/text/Localization.h"

#include <fmt/core.h>

namespace Engine {

ENGINE_CLASS(Asset, Object);

std::shared_ptr<Object> Detail::CloneAsset(const Asset& original) {
    return CloneOwned(original, [](Object* target) { return target; });
}

Object* Content::FindObject(std::string_view name, TypeTest wanted) {
    return Library::Current().Find(name, wanted);
}

Object& Content::GetObject(std::string_view name, TypeTest wanted) {
    Object* found = FindObject(name, wanted);
    return found ? *found : throw ArgumentError(fmt::format("No {} is named \"{}\".", TypeName(*wanted.Type), name));
}

std::vector<Object*> Content::AllObjects(TypeTest wanted) {
    return Library::Current().All(wanted);
}

std::vector<std::string> Content::Paths(std::string_view prefix) {
    return Library::Current().Paths(prefix);
}

std::vector<Content::Document> Content::Documents(std::string_view prefix) {
    std::vector<Document> documents;
    for (const std::string& path : Paths(prefix)) {
        documents.push_back({path, Library::Current().ReadDocument(path)});
    }
    return documents;
}

std::string Content::ReadFile(std::string_view path) {
    return Pack::ReadBytes(Folder() / path);
}

std::filesystem::path Content::CookedFolder() {
    // Worked out once, from the link that Linux keeps to the running program, so the working
    // directory does not matter.
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cooked";
    return folder;
}

std::filesystem::path Content::Folder() {
    // A link that the build makes.
    return CookedFolder() / "content";
}

bool Content::AddSource(Source source) {
    Library::Sources().push_back(source);
    // The value says nothing about success; it gives a static initialiser something to store.
    return true;
}

void Content::AddFile(std::string path, std::string_view yaml) {
    Library::Current().AddFile(std::move(path), yaml);
}

std::vector<std::string> Content::Check() {
    // One list for both: the mistakes that the Library finds, then those in the text tables.
    std::vector<std::string> problems = Library::Current().Check();
    std::ranges::move(Localization::CheckTables(), std::back_inserter(problems));
    return problems;
}

} // namespace Engine
