/*
 * Holds a text either as a literal or as a key that is looked up when the text is asked for. A key
 * belongs to a TextResource or, without one, to a group of localization terms; m_Type decides
 * between literal and key, and m_Resource between the two kinds of key. Export and Import carry a
 * reference through plain text, while the codec at the end reads and writes it in content.
 */
#include "framework/core/text/TextReference.h"

#include "engine/text/Localization.h"

using namespace Engine;

namespace Zelkra {

ENGINE_CLASS(TextResource, Asset);

TextReference::TextReference(Ref<TextResource> resource, std::string key)
    : m_Type(TextReferenceType::ResourceKey), m_Value(std::move(key)), m_Resource(std::move(resource)) {}

TextReference TextReference::Literal(std::string text) {
    TextReference literal;
    literal.m_Value = std::move(text);
    return literal;
}

TextReference TextReference::FromTerm(std::string_view term) {
    // The first slash splits, so later ones stay in the key: "Unit/Footman/Name" is the key
    // "Footman/Name" of the group "Unit". An empty group is refused.
    const std::size_t slash = term.find('/');
    if (slash == 0 || slash == std::string_view::npos) {
        throw FormatError(Format("expected a term such as Unit/Footman, or {{Value: {0}}} for a literal", term));
    }
    TextReference reference(nullptr, std::string(term.substr(slash + 1)));
    reference.m_TermGroup = term.substr(0, slash);
    return reference;
}

std::string TextReference::Value() const {
    if (m_Type != TextReferenceType::ResourceKey) {
        return m_Value;
    }
    // A resource takes precedence over the term group. A term that is not found gives an empty
    // text.
    return m_Resource ? m_Resource->GetByKey(m_Value) : Localization::Find(m_TermGroup + "/" + m_Value).value_or("");
}

std::string TextReference::Export() const {
    if (m_Type != TextReferenceType::ResourceKey) {
        return m_Value;
    }
    return (m_Resource ? m_Resource->AssetName() : m_TermGroup) + "$[" + m_Value + "]";
}

TextReference& TextReference::Import(std::string_view text) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    // A key needs a resource or group of this reference to be looked up in. The name before "$["
    // is not compared with it: a reference of the group "Unit" reads "Other$[Archer]" as
    // Unit/Archer.
    const bool isKey = text.find("$[") != std::string_view::npos && close != std::string_view::npos &&
                       (m_Resource || !m_TermGroup.empty());
    m_Type = isKey ? TextReferenceType::ResourceKey : TextReferenceType::String;
    // In "Unit$[Footman]" the brackets are at 5 and 13, so 7 characters from 6 on are the key. The
    // resource and group are left alone, so a later import can turn a literal back into a key.
    m_Value = isKey ? text.substr(open + 1, close - open - 1) : text;
    return *this;
}

namespace {

/// The long form in content.
struct WrittenReference {
    // Optional, so that a type left out can be told from a written String.
    std::optional<TextReferenceType> Type;
    std::string Value;
    Ref<TextResource> Resource;

    static void Describe(Class<WrittenReference>& type) {
        type.Field("Type", &WrittenReference::Type)
            .Field("Value", &WrittenReference::Value)
            .Field("Resource", &WrittenReference::Resource);
    }
};

} // namespace

} // namespace Zelkra

using Zelkra::TextReference;
using Zelkra::TextReferenceType;

void Codec<TextReference>::Read(TextReference& target, const Value& data, Reader& reader) {
    if (data.IsMap() || data.IsNull()) {
        Zelkra::WrittenReference written;
        Codec<Zelkra::WrittenReference>::Read(written, data, reader);
        target = {written.Resource, written.Value};
        // The assignment above has set ResourceKey, which stands if there is a resource. With
        // neither a type nor a resource, the value is a literal.
        target.m_Type = written.Type.value_or(written.Resource ? target.m_Type : TextReferenceType::String);
        // The map form has no term group, so a key without a resource would have nowhere to be
        // looked up.
        if (target.m_Type == TextReferenceType::ResourceKey && !written.Resource) {
            throw FormatError("expected a Resource for the key");
        }
        return;
    }
    const std::string term = data.AsText();
    // An empty text is an empty literal; FromTerm would throw on it for want of a slash.
    target = term.empty() ? TextReference() : TextReference::FromTerm(term);
    // A strict reader also has the term checked. What is found is reported against this piece of
    // data, and the reference keeps its value.
    if (reader.IsStrict()) {
        std::vector<std::string> problems;
        Localization::CheckTerm(term, problems);
        for (const std::string& problem : problems) {
            reader.Problem(data, problem);
        }
    }
}

Value Codec<TextReference>::Write(const TextReference& source) {
    // A key of a term group goes back to the short form, as the map has no place for the group.
    // The other references write their type too, which keeps LongString apart from String.
    if (source.m_Type == TextReferenceType::ResourceKey && !source.m_Resource) {
        return source.m_TermGroup + "/" + source.m_Value;
    }
    return Json::ToValue(Zelkra::WrittenReference{source.m_Type, source.m_Value, source.m_Resource});
}
