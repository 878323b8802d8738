#pragma once

#include "engine/Engine.h"

// For moving content from a class that is being retired to the one that replaces it.

namespace Zelkra {

/// Paths such as "Timing.Ease" into the data of an object or record, as `Engine::Json::FieldsOf` gives it.
namespace ExpressionsExtenstions {

/// Null where the path leads nowhere.
const Engine::Value& GetPropertyValue(const Engine::Value& object, std::string_view path);
/// Sets a field of an inner object, and returns that object. It changes nothing, and returns none, for a path of one
/// name, or one that leads nowhere.
Engine::Value* SetPropertyValue(Engine::Value& object, std::string_view path, Engine::Value value);

} // namespace ExpressionsExtenstions

template <class FromT, class ToT>
struct AssetMigrationRule {
    std::function<Engine::Value(const FromT&)> FromMember;
    std::string ToMember; ///< A path into a `ToT`.

    AssetMigrationRule& From(std::function<Engine::Value(const FromT&)> read) {
        FromMember = std::move(read);
        return *this;
    }
    AssetMigrationRule& To(std::string path) {
        ToMember = std::move(path);
        return *this;
    }
};

/// A subclass lists its rules in its constructor: `CreateMap().From(...).To("Timing.Ease")`.
template <class FromT, class ToT>
class AssetMigrationMapper {
public:
    using Rule = AssetMigrationRule<FromT, ToT>;

    const std::vector<Rule>& Rules() const { return m_Rules; }

protected:
    Rule& CreateMap() { return m_Rules.emplace_back(); }

private:
    std::vector<Rule> m_Rules;
};

/// A field that pointed at a component which is missing.
struct ObjectField {
    Engine::Ref<Engine::SceneObject> Target;
    std::string Field;

    static void Describe(Engine::Class<ObjectField>& type);
};

struct MissingComponent {
    Engine::ClassRef IntendedType;
    Engine::Ref<Engine::SceneObject> MissingIn;
    std::vector<ObjectField> Fields;

    static void Describe(Engine::Class<MissingComponent>& type);
};

/// Notes what a migration has yet to put back.
class MissingComponents final : public Engine::Component {
public:
    static void Describe(Engine::Class<MissingComponents>& type);

    std::vector<MissingComponent> Missings;
};

} // namespace Zelkra
