/*
 * Runs the font, art and sound cookers, but skips the last two while a stamp in the output folder
 * matches the files below art/ and sounds/.
 */
#include "cooker/Cook.h"

#include "cooker/FontCooker.h"
#include "cooker/art/ArtCooker.h"
#include "cooker/sound/SoundCooker.h"

namespace Cooker {

namespace {

std::string FingerprintSources(const Folders& folders) {
    std::string sources;
    for (const char* folder : {"art", "sounds"})
        for (const Path& file : ListFiles(folders.Content / folder))
            sources += file.lexically_relative(folders.Content).string() + ReadFile(file);
    return Fingerprint(sources);
}

} // namespace

void Cook(const Folders& folders, Problems& problems) {
    CookFonts(folders);
    const Path stamp = folders.Output / "sources.stamp";
    const std::string sources = FingerprintSources(folders);
    if (exists(stamp) && ReadFile(stamp) == sources)
        return;

    // Gone before the work starts, so that a run that stops midway leaves no stamp and the next
    // one cooks again.
    remove(stamp);
    CookArt(folders, problems);
    CookSounds(folders, problems);
    if (!problems.Any())
        WriteFile(stamp, sources);
}

} // namespace Cooker
