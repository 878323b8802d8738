#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// An enumeration whose values are assets of the class `T`, so that content can add to it.
template <class T>
class ScriptableEnum : public Engine::Asset {
public:
    static void Describe(Engine::Class<ScriptableEnum>& type) { type.Field("Id", &ScriptableEnum::m_Id); }

    int Id() const { return m_Id; }

    static std::vector<Engine::Ref<T>> GetAll() { return Engine::Content::All<T>(); }
    /// Throws if there is none.
    static Engine::Ref<T> GetByName(std::string_view name) { return Engine::Content::Get<T>(name); }

private:
    int m_Id = -1;
};

} // namespace Zelkra
