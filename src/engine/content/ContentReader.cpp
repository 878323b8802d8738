/*
 * Fills objects from their fields in content and finds what their references and calls point at.
 * Fill passes this reader to the object's class; Resolve, CreateOwned and Bind then turn a value
 * into a shared object, an object of its own or a method to call. Names are mostly sought in the
 * blueprints around m_Holder first and in the Library after that. The search of the tree yields
 * built objects only, so MakeObjects must have run before.
 */
#include "engine/content/ContentReader.h"

#include "engine/content/Blueprint.h"
#include "engine/content/Library.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/DataEvent.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using Test = std::function<bool(Object&)>;

Object* Pick(const Blueprint* node, const Test& test) {
    if (!node || !node->Built) {
        return nullptr;
    }
    // The object goes before its components, so a test that both would pass gives the object.
    if (test(*node->Built)) {
        return node->Built.Get();
    }
    const auto* component = FindIf(node->Built->Components(), [&](const auto& each) { return test(*each); });
    return component ? component->get() : nullptr;
}

const Blueprint* Follow(const Blueprint* node, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        // Empty steps and "." stay where they are, so a leading slash does no harm. Once a step
        // leads nowhere, the node stays null to the end.
        if (node && step == "..") {
            node = node->Parent;
        } else if (node && step != "." && !step.empty()) {
            node = FindIf(node->Children, [&](const Blueprint& child) { return child.Name == step; });
        }
    }
    return node;
}

/// Searches the descendants of `top` level by level for the beginning of the path.
Object* FindBelow(const Blueprint& top, const std::vector<std::string>& steps, const Test& test) {
    // The level nearest to `top` wins, and two hits on one level are a mistake rather than a
    // matter of order. For "Door/Lock" below Tower, it tries Tower/Door/Lock first, and then
    // Door/Lock below each child of Tower.
    for (std::vector level{&top}; !level.empty();) {
        std::vector<const Blueprint*> next;
        const Blueprint* found = nullptr;
        for (const Blueprint* node : level) {
            // A node counts only if something on it passes the test, so a namesake of the wrong
            // kind neither hides the right one nor clashes with it.
            if (const Blueprint* match = Follow(node, steps); Pick(match, test)) {
                if (found) {
                    throw FormatError(fmt::format("\"{}\" could be {} or {}; give a longer path", Join(steps, "/"),
                                                  found->Built->Path(), match->Built->Path()));
                }
                found = match;
            }
            for (const Blueprint& child : node->Children) {
                next.push_back(&child);
            }
        }
        if (found) {
            return Pick(found, test);
        }
        level = std::move(next);
    }
    return nullptr;
}

/// The parts of "Target.Method(argument)".
struct Call {
    explicit Call(std::string_view text) {
        // "Tower/Gate.Open(fast)" gives the target "Tower/Gate", the method "Open" and the
        // argument "fast". The argument comes off first, so that a dot inside it is not taken for
        // the one before the method.
        if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            Argument = Trim(text.substr(open + 1, text.size() - open - 2));
            text = text.substr(0, open);
        }
        const std::size_t dot = text.rfind('.');
        // Without a dot the target is empty, and npos + 1 wraps around to 0, so all the text is
        // the method.
        Target = text.substr(0, dot == std::string_view::npos ? 0 : dot);
        Method = text.substr(dot + 1);
    }

    std::string Target;
    std::string Method;
    std::string Argument;
};

} // namespace

void ContentReader::Fill(Object& object, const Value& fields) {
    // A field can define an object in place, which calls Fill again on this reader. The outer
    // object is therefore remembered and put back.
    Object* outer = std::exchange(m_Filling, &object);
    m_Library.Attempt(fields, [&] { object.GetClass()->ReadFields(&object, fields, *this); });
    m_Filling = outer;
    m_Library.TellWhenLoaded(object, fields.Where());
}

void ContentReader::Problem(const Value& at, const std::string& message) {
    m_Library.Problem(at.Where(), message);
}

Object* ContentReader::Resolve(const Value& data, TypeTest wanted) {
    if (data.IsMap()) {
        // The caller gets a plain pointer, so the Library has to take over the ownership of an
        // object defined in place.
        return m_Library.Keep(CreateOwned(data, wanted));
    }
    const std::string name = data.AsText();
    const ClassRef type = ClassInfo::Find(*wanted.Type);
    // Assets are no part of the object tree, so a reference to one goes straight to the Library.
    // For other kinds the Library is the second choice, where a prefab's template may bear the
    // name.
    Object* found = type.IsA(ClassRef::Of<Asset>()) ? nullptr : FindInTree(name, data.Where().File, wanted.Accepts);
    found = found ? found : m_Library.Find(name, wanted);
    if (!found) {
        Problem(data,
                fmt::format("expected a {}, but nothing of that kind is named \"{}\"", TypeName(*wanted.Type), name));
    }
    return found;
}

std::shared_ptr<Object> ContentReader::CreateOwned(const Value& data, TypeTest wanted) {
    // Text alone is short for a class without fields: "Heal" reads as {class: Heal}.
    const Value fields = m_Library.Inherit(data.IsText() ? Value(Value::Map()) : data);
    const Value& name = data.IsText() ? data : fields["class"];
    // Without a `class`, the wanted type itself is made, provided that it can be created.
    const ClassRef type = name.IsNull() ? ClassInfo::Find(*wanted.Type) : ClassInfo::Find(name.AsText());
    const std::shared_ptr<Object> object = type && type.Info()->Create ? type.Create() : nullptr;
    // A component is refused even if it is of the wanted type, since it would have no object to
    // belong to.
    if (!object || !wanted.Accepts(*object) || dynamic_cast<Component*>(object.get())) {
        throw FormatError(fmt::format("expected \"class\" to name a kind of {} that can be defined in place, not {}",
                                      TypeName(*wanted.Type), name.Summary()));
    }
    if (auto* asset = dynamic_cast<Asset*>(object.get())) {
        asset->SetAssetName(data.Key());
    }
    Fill(*object, fields);
    return object;
}

Binding ContentReader::Bind(const Value& data, const std::type_info* offered) {
    const Call call(data.AsText());
    const auto hasMethod = [&](Object& object) {
        return object.GetClass() && object.GetClass()->FindMethod(call.Method);
    };
    Object* target = FindCallTarget(call.Target, data.Where().File, hasMethod);
    if (!target) {
        throw FormatError(fmt::format("found nothing {} that declares the method \"{}\"",
                                      call.Target.empty() ? "here or above" : "named " + call.Target, call.Method));
    }

    Binding binding{target, target->GetClass()->FindMethod(call.Method)};
    const std::type_info* parameter = binding.Method->Parameter;
    // "Open()" counts as having no argument, just like "Open". A written argument is read once,
    // here, and goes with the binding; otherwise the caller must offer exactly the type that the
    // method takes.
    if (!call.Argument.empty()) {
        if (!binding.Method->ReadArgument) {
            throw FormatError(fmt::format("{} takes no argument from content", call.Method));
        }
        Value argument = Value::Word(call.Argument);
        argument.SetWhere(data.Where());
        binding.Argument = binding.Method->ReadArgument(argument, *this);
    } else if (parameter && (!offered || *offered != *parameter)) {
        throw FormatError(fmt::format("expected an argument ({}) for {}", TypeName(*parameter), call.Method));
    }
    return binding;
}

Object* ContentReader::FindInTree(std::string_view path, const std::string* file, const Test& test) const {
    if (!m_Holder) {
        return nullptr;
    }
    // "Gate:Door" asks for something of class Door on the object at Gate. The class joins the
    // test, and the path goes on without it.
    if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) {
        const ClassRef type = ClassInfo::Find(path.substr(colon + 1));
        return FindInTree(path.substr(0, colon), file, [&](Object& each) { return type.Includes(each) && test(each); });
    }

    const Blueprint* root = m_Holder;
    // Climbs to the nearest root of the file in which the reference was written, or else to the
    // top, so that a prefab does not find names in whatever nests it. Files are compared as
    // pointers, so both sides must share one string.
    while (root->Parent && !Contains(root->RootOf, file)) {
        root = root->Parent;
    }
    const std::vector<std::string> steps = Split(path, '/');
    // These paths are exact, and nothing is searched: a slash begins at the root, a dot at the
    // holder, and an empty path is the holder itself.
    if (path.starts_with('/') || path.starts_with('.') || path.empty()) {
        return Pick(Follow(path.starts_with('/') ? root : m_Holder, steps), test);
    }
    // Searches below the holder, then below each object above it up to the root, so the nearest
    // namesake wins. Since steps match children only, the root's own name has to be compared at
    // the end.
    for (const Blueprint* top = m_Holder;; top = top->Parent) {
        Object* found = FindBelow(*top, steps, test);
        if (found || top == root) {
            return found || root->Name != path ? found : Pick(root, test);
        }
    }
}

Object* ContentReader::FindCallTarget(std::string_view path, const std::string* file, const Test& test) const {
    if (!path.empty()) {
        Object* found = FindInTree(path, file, test);
        found = found ? found : m_Library.Find(path, TypeTest::For<Asset>());
        // The Library was asked for any asset at all, so the test for the method is still to be
        // made.
        return found && test(*found) ? found : nullptr;
    }
    // Without a target, the nearest object upwards that declares the method takes the call. Unlike
    // a named search, this does not stop at the root of the file.
    for (const Blueprint* node = m_Holder; node; node = node->Parent) {
        if (Object* found = Pick(node, test)) {
            return found;
        }
    }
    // Last comes the object being filled, which lets an asset, with no holder above it, call a
    // method of its own.
    return m_Filling && test(*m_Filling) ? m_Filling : nullptr;
}

} // namespace Engine
