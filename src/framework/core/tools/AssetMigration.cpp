/*
 * Reads and writes values by dotted path inside an object's data, and describes the records that
 * note missing components. Such a note holds the intended type, the object that lacks it, and the
 * fields that pointed at it.
 */
#include "framework/core/tools/AssetMigration.h"

using namespace Engine;

namespace Zelkra {

const Value& ExpressionsExtenstions::GetPropertyValue(const Value& object, std::string_view path) {
    // A pointer, because it moves down one level per name. The result refers into the given object
    // and must not outlive it.
    const Value* reached = &object;
    for (const std::string& name : Split(path, '.')) {
        reached = &(*reached)[name];
    }
    return *reached;
}

Value* ExpressionsExtenstions::SetPropertyValue(Value& object, std::string_view path, Value value) {
    const std::size_t lastDot = path.rfind('.');
    if (lastDot == std::string_view::npos) {
        return nullptr;
    }
    Value* holder = &object;
    // For "Timing.Ease" this walks to Timing, and Ease is set on it afterwards. Inner maps are not
    // created on the way, and nothing is changed until the whole walk has succeeded.
    for (const std::string& name : Split(path.substr(0, lastDot), '.')) {
        holder = holder->Find(name);
        if (!holder || !holder->IsMap()) {
            return nullptr;
        }
    }
    holder->Set(path.substr(lastDot + 1), std::move(value));
    return holder;
}

void ObjectField::Describe(Class<ObjectField>& type) {
    type.Field("Target", &ObjectField::Target).Field("Field", &ObjectField::Field);
}

void MissingComponent::Describe(Class<MissingComponent>& type) {
    type.Field("IntendedType", &MissingComponent::IntendedType)
        .Field("MissingIn", &MissingComponent::MissingIn)
        .Field("Fields", &MissingComponent::Fields);
}

void MissingComponents::Describe(Class<MissingComponents>& type) {
    type.Field("Missings", &MissingComponents::Missings);
}
ENGINE_CLASS(MissingComponents, Component);

} // namespace Zelkra
