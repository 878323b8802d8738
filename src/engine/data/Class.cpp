/*
 * Keeps the registry of declared classes and moves data in and out of their fields. Registering
 * only stores an entry; the first lookup completes it, base first, by copying the base's members
 * and then running the class's own description. Lookups return pointers into the registry, so
 * equal pointers mean the same class. Reading, writing and copying walk the completed field list
 * and leave each value to its field's type.
 */
#include "engine/data/Class.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Codecs.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

/// A class is described when it is first asked for, since its base may register later than it does.
struct Registration {
    ClassInfo Info;
    // None only for the root, which has nothing to inherit or describe.
    const std::type_info* Base;
    void (*Describe)(ClassInfo&);
    bool IsDescribed = false;
};

struct Registry {
    // A deque keeps its elements in place when it grows at the end. Both maps and the ClassInfo
    // pointers handed out rely on that.
    std::deque<Registration> Classes;
    std::multimap<std::string_view, Registration*> ByName;
    std::unordered_map<std::type_index, Registration*> ByType;
};

Registry& TheRegistry() {
    // Made on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static Registry registry;
    return registry;
}

const ClassInfo* Complete(Registration& registration) {
    ClassInfo& info = registration.Info;
    if (registration.IsDescribed) {
        return &info;
    }
    if (registration.Base) {
        // Find completes the base in turn, so its lists are whole before they are copied. The
        // class's own entries then follow the inherited ones, which is what lets FindLast prefer
        // them.
        info.Base = ClassInfo::Find(*registration.Base);
        if (!info.Base) {
            throw Error(fmt::format("{} names {} as its base, which has no ENGINE_CLASS. Give it one.", info.Name,
                                    TypeName(*registration.Base)));
        }
        info.Fields = info.Base->Fields;
        info.Methods = info.Base->Methods;
        info.Attachments = info.Base->Attachments;
        registration.Describe(info);
    }
    // Set last, so that after an exception the next lookup starts over with fresh copies instead
    // of returning a half-described class.
    registration.IsDescribed = true;
    return &info;
}

bool Register(std::string_view name, const std::type_info& type, Registration registration) {
    Registry& registry = TheRegistry();
    Registration& stored = registry.Classes.emplace_back(std::move(registration));
    // The name must be set on the stored element, since the key in ByName is a view of this very
    // string.
    stored.Info.Name = name;
    stored.Info.Type = &type;
    registry.ByName.emplace(stored.Info.Name, &stored);
    registry.ByType.emplace(type, &stored);
    return true;
}

// The chain of bases ends here: a class that names Object as its base finds this entry.
[[maybe_unused]] const bool s_RootRegistered = Register("Object", typeid(Object), {});

/// The last match, so that a subclass can take over a name.
template <class Member, class Test>
const Member* FindLast(const std::vector<Member>& members, Test test) {
    const auto found = std::find_if(members.rbegin(), members.rend(), test);
    return found == members.rend() ? nullptr : &*found;
}

std::string UnknownField(const ClassInfo& info, const std::string& key) {
    std::vector<std::string> names;
    for (const FieldInfo& field : info.Fields) {
        names.push_back(field.Name);
    }
    return fmt::format("{} has no field \"{}\"; expected one of: {}", info.Name, key, Join(names, ", "));
}

} // namespace

bool Detail::RegisterClass(const char* name, const std::type_info& type, const std::type_info& base,
                           void (*describe)(ClassInfo&), std::shared_ptr<Object> (*create)()) {
    return Register(name, type, {{.Create = create}, &base, describe});
}

void* FieldInfo::Address(void* self) const {
    // Each cast takes the result of the one before, from the outermost included part inwards, so
    // their order matters. Without casts, `self` goes straight to Locate.
    for (const auto cast : Casts) {
        self = cast(self);
    }
    return Locate(self, Member.data());
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
    const auto [first, end] = TheRegistry().ByName.equal_range(name);
    // A clash shows only when the name is asked for; lookup by type still tells the classes apart.
    if (std::distance(first, end) > 1) {
        throw Error(
            fmt::format("Two classes are declared as {0}. Write one with its namespace in its ENGINE_CLASS.", name));
    }
    return first == end ? nullptr : Complete(*first->second);
}

const ClassInfo* ClassInfo::Find(const std::type_info& type) {
    const auto found = TheRegistry().ByType.find(type);
    return found == TheRegistry().ByType.end() ? nullptr : Complete(*found->second);
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (const auto& [name, registration] : TheRegistry().ByName) {
        // Going through the name rather than the registration makes a name declared twice throw
        // here as well.
        all.push_back(Find(name));
    }
    return all;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    return this == &other || (Base && Base->IsA(other));
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    // Names and aliases count alike in one backward pass, so a subclass's alias also takes over a
    // base field of that name.
    return FindLast(Fields,
                    [&](const FieldInfo& field) { return field.Name == name || Contains(field.Aliases, name); });
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
    return FindLast(Methods, [&](const MethodInfo& method) { return method.Name == name; });
}

void ClassInfo::ReadFields(void* self, const Value& data, Reader& reader) const {
    std::vector<const FieldInfo*> filled;
    for (const Value& item : Detail::ReadMap(data)) {
        const FieldInfo* field = FindField(item.Key());
        if (!field) {
            // A "class" key that matches no field is passed over even by a strict reader.
            if (reader.IsStrict() && item.Key() != "class") {
                reader.Problem(item, UnknownField(*this, item.Key()));
            }
        } else if (!item.IsNull()) {
            // A null item never gets here: its field keeps its value, and counts as missing if
            // required. Marking the field before the read keeps a failed read from being reported
            // as missing too.
            filled.push_back(field);
            try {
                field->Type->Read(field->Address(self), item, reader);
            } catch (const Error& error) {
                // If Problem returns, reading goes on with the next item, so one pass can report
                // several mistakes.
                reader.Problem(item, fmt::format("{}.{}: {}", Name, field->Name, error.what()));
            }
        }
    }
    for (const FieldInfo& field : Fields) {
        // Comparing addresses works because FindField returns elements of this same list.
        if (field.Required && reader.IsStrict() && !Contains(filled, &field)) {
            reader.Problem(data, fmt::format("{} requires the field {}", Name, field.Name));
        }
    }
}

Value ClassInfo::WriteFields(const void* self) const {
    Value map = Value::Map();
    for (const FieldInfo& field : Fields) {
        map.Set(field.Name, field.Type->Write(field.Address(const_cast<void*>(self))));
    }
    return map;
}

void ClassInfo::CopyFields(void* target, const void* source, const Remap& remap) const {
    for (const FieldInfo& field : Fields) {
        // One FieldInfo locates both sides, so both must be of this class or a subclass.
        field.Type->Copy(field.Address(target), field.Address(const_cast<void*>(source)), remap);
    }
}

std::shared_ptr<Object> ClassRef::CreateObject() const {
    if (!m_Info || !m_Info->Create) {
        throw ArgumentError(m_Info ? Name() + " cannot be made from data: it is abstract or needs arguments."
                                   : "Nothing can be made of a class that has no ENGINE_CLASS.");
    }
    return m_Info->Create();
}

Detail::EnumNames::EnumNames(std::string_view names, std::vector<std::int64_t> values) : Values(std::move(values)) {
    for (const std::string& name : Split(names, ',')) {
        // ENGINE_ENUM passes its arguments as text, such as "Free, Gold, Gems", so the blank after
        // each comma must go. Names and values pair up by index and need the same order.
        Names.emplace_back(Trim(name));
    }
}

std::string Detail::EnumNames::NameOf(std::int64_t value) const {
    const int index = IndexOf(Values, value);
    return index < 0 ? std::to_string(value) : Names[index];
}

std::int64_t Detail::EnumNames::Read(const Value& data) const {
    if (data.IsNumber()) {
        // A number is taken as it stands, even if no name belongs to it.
        return data.AsInt64();
    }
    if (data.IsList()) {
        std::int64_t flags = 0;
        for (const Value& flag : data.Items()) {
            // Flags may be names, numbers or nested lists: [1, 4] gives 5, and an empty list gives
            // 0.
            flags |= Read(flag);
        }
        return flags;
    }
    const int index = IndexOf(Names, data.AsText());
    if (index < 0) {
        throw FormatError(fmt::format("expected one of {}, not {}", Join(Names, ", "), data.Summary()));
    }
    return Values[index];
}

} // namespace Engine
