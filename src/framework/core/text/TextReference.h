#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// An asset that turns keys into texts.
class TextResource : public Engine::Asset {
public:
    /// Empty for a key that it does not know.
    virtual std::string GetByKey(std::string_view key) const = 0;
};

enum class TextReferenceType { String, LongString, ResourceKey };
ENGINE_ENUM(TextReferenceType, String, LongString, ResourceKey);

/// A text of an asset that a player reads. Content writes one of:
///
///     Name: Unit/Footman                        # a term of content/text
///     Name: {Resource: Hints, Value: Morale}    # a key of a `TextResource`
///     Name: {Value: Dorevi}                     # the same in every language
class TextReference {
public:
    TextReference() = default;
    TextReference(Engine::Ref<TextResource> resource, std::string key);
    static TextReference Literal(std::string text);
    /// "Unit/Footman" is the key "Footman" of the terms that begin with "Unit/".
    static TextReference FromTerm(std::string_view term);

    TextReferenceType Type() const { return m_Type; }
    /// The text in the current language. It is looked up every time.
    std::string Value() const;

    /// A literal as it is, and a key as "Unit$[Footman]".
    std::string Export() const;
    /// Takes a literal, or the key of an exported text. Without a resource of its own, it keeps that as a literal too.
    TextReference& Import(std::string_view text);

private:
    friend struct Engine::Codec<TextReference>;

    TextReferenceType m_Type = TextReferenceType::String;
    std::string m_Value; ///< The literal, or the key.
    Engine::Ref<TextResource> m_Resource;
    std::string m_TermGroup; ///< Stands in for the resource of a plain term.
};

} // namespace Zelkra

namespace Engine {
ENGINE_DECLARE_CODEC(Zelkra::TextReference);
}
