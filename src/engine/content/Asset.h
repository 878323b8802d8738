#pragma once

#include "engine/data/Class.h"

namespace Engine {

/// A named object of data that scenes and other assets share: a unit, a chest, a sprite.
///
/// The content owns those that it loads, makes each once, and makes them anew after a restart.
class Asset : public Object {
public:
    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string name) { m_AssetName = std::move(name); }

    /// Runs once, when its fields and those of every asset that it refers to have been read. Also on a clone.
    virtual void WhenLoaded() {}

private:
    friend class Library;

    std::string m_AssetName;
};

namespace Detail {
std::shared_ptr<Object> CloneAsset(const Asset& original);
}

/// A private copy of an asset, of its exact class, with its name and declared fields. The caller owns it.
template <class T>
    requires std::is_base_of_v<Asset, T>
std::shared_ptr<T> Clone(const T& original) {
    return std::static_pointer_cast<T>(Detail::CloneAsset(original));
}

} // namespace Engine
