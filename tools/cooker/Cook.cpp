#include "cooker/Cook.h"

#include "cooker/ArtCooker.h"
#include "cooker/SoundCooker.h"

namespace Cooker {

namespace {

struct Font {
    const char* Cooked;
    const char* Source;
};

constexpr Font Fonts[] = {{"fonts/Title.ttf", "@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf"},
                          {"fonts/Body.ttf", "@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf"}};

std::string FingerprintSources(const Folders& folders) {
    std::string sources;
    for (const char* folder : {"art", "sounds"})
        for (const Path& file : ListFiles(folders.Content / folder))
            sources += file.lexically_relative(folders.Content).string() + ReadFile(file);
    return Fingerprint(sources);
}

} // namespace

void Cook(const Folders& folders, Problems& problems) {
    const Path stamp = folders.Output / "sources.stamp";
    const std::string sources = FingerprintSources(folders);
    if (exists(stamp) && ReadFile(stamp) == sources)
        return;

    remove(stamp);
    for (const Font& font : Fonts)
        WriteFile(folders.Output / font.Cooked, ReadFile(folders.Packages / font.Source));
    CookArt(folders, problems);
    CookSounds(folders, problems);
    if (!problems.Any())
        WriteFile(stamp, sources);
}

} // namespace Cooker
