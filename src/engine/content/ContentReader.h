#pragma once

#include "engine/data/Class.h"

namespace Engine {

struct Blueprint;
class Library;

/// Reads the fields of one component or asset, and finds what their references and calls name.
class ContentReader final : public Reader {
public:
    /// `holder` is the object whose components are read; none for an asset.
    ContentReader(Library& library, const Blueprint* holder) : m_Library(library), m_Holder(holder) {}

    /// Reads the object's fields, and has it told once everything that is being loaded is there.
    void Fill(Object& object, const Value& fields);

    void Problem(const Value& at, const std::string& message) override;
    bool IsStrict() const override { return true; }
    Object* Resolve(const Value& data, TypeTest wanted) override;
    std::shared_ptr<Object> CreateOwned(const Value& data, TypeTest wanted) override;
    Binding Bind(const Value& data, const std::type_info* offered) override;

private:
    using Test = std::function<bool(Object&)>;

    /// The object at `path`, or its first component, that passes the test. `file` is where the path was written.
    Object* FindInTree(std::string_view path, const std::string* file, const Test& test) const;
    Object* FindCallTarget(std::string_view path, const std::string* file, const Test& test) const;

    Library& m_Library;
    const Blueprint* m_Holder;
    Object* m_Filling = nullptr;
};

} // namespace Engine
