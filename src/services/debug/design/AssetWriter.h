#pragma once

#include "engine/Engine.h"

namespace Dorevi {

/// The new texts of files, by their paths below the content folder.
using ContentEdits = std::map<std::string, std::string>;

/// What an asset is to become: a changed clone of it, or itself.
struct AssetDraft {
    Engine::Ref<Engine::Asset> Original;
    Engine::Ref<Engine::Asset> Wanted;
};

/// Rewrites the entries of the assets that would not load as wanted. Only the fields that differ are written, and
/// those that an asset would now inherit from one that it is `like`. The rest of each file stays as it is.
ContentEdits WriteDrafts(const std::vector<AssetDraft>& drafts);

} // namespace Dorevi
