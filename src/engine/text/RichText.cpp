/*
 * Turns a text with tags into a flat list of letters that each carry their size, colour and
 * weight. ReadLetters cuts the text at its tags, and OpenTags remembers which are in force and
 * stamps them on the letters it appends. A tag that OpenTags refuses is appended as ordinary text,
 * so pieces must be handed over in reading order.
 */
#include "engine/text/RichText.h"

namespace Engine {
namespace {

/// The named colours are those of the game's palette.
std::optional<Color> ReadColor(std::string_view text) {
    // Text that is not a name goes to Color::Parse as it stands.
    static const std::map<std::string_view, std::string_view> s_Named{
        {"white", "#ffffff"},  {"black", "#1d1426"}, {"grey", "#a9a2cc"}, {"red", "#ff7d6b"},   {"orange", "#ee9417"},
        {"yellow", "#ffd75a"}, {"green", "#8fe05a"}, {"blue", "#5bb8ff"}, {"purple", "#c98bff"}};
    const auto named = s_Named.find(text);
    return Color::Parse(named == s_Named.end() ? text : named->second);
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float size) : m_BaseSize(size) {}

    /// Takes what stands between the angle brackets, and tells whether that is a tag.
    bool Apply(std::string_view tag) {
        // Bold and uppercase are switches, so one closing tag ends them however often they were
        // opened. Colours and sizes are stacks, and closing one brings back the one around it.
        if (tag == "b" || tag == "/b") {
            m_Bold = tag == "b";
        } else if (tag == "uppercase" || tag == "/uppercase") {
            m_Uppercase = tag == "uppercase";
        } else if (tag == "/color") {
            Close(m_Colors);
        } else if (tag == "/size") {
            Close(m_Sizes);
        } else if (tag.starts_with("color=")) {
            return Open(m_Colors, ReadColor(tag.substr(6)));
        } else if (tag.starts_with("size=")) {
            return Open(m_Sizes, ReadSize(tag.substr(5)));
        } else {
            return false;
        }
        return true;
    }

    // Capitals are made before the text is split into characters. Carriage returns are dropped and
    // tabs become blanks.
    void Append(std::string_view text, std::vector<Letter>& letters) const {
        Letter letter{.Size = m_Sizes.empty() ? m_BaseSize : m_Sizes.back(), .Bold = m_Bold};
        if (!m_Colors.empty()) {
            letter.Tint = m_Colors.back();
        }
        for (const char32_t character : ToCodePoints(m_Uppercase ? ToUpper(text) : text)) {
            if (character != '\r') {
                letter.Character = character == '\t' ? ' ' : character;
                letters.push_back(letter);
            }
        }
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }
    template <class T>
    static void Close(std::vector<T>& stack) {
        // A closing tag with nothing open changes nothing but still counts as a tag, so it is not
        // shown.
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    std::optional<float> ReadSize(std::string_view text) const {
        const bool percent = text.ends_with('%');
        // The flag counts as 1 and cuts off the sign. A percentage refers to the base size, not to
        // an enclosing tag: "150%" of 40 is 60.
        const std::optional<float> number = ParseFloat(text.substr(0, text.size() - percent));
        // Written as a negation so that a value that is not a number is refused too.
        if (!number || !(*number > 0)) {
            return std::nullopt;
        }
        return percent ? *number * m_BaseSize / 100 : *number;
    }

    float m_BaseSize;
    bool m_Bold = false;
    bool m_Uppercase = false;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
};

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, float size, bool withTags) {
    std::vector<Letter> letters;
    OpenTags tags(size);
    while (withTags) {
        const std::size_t close = text.find('>');
        if (close == text.npos) {
            break;
        }
        // Takes the last opening bracket before the closing one, so an earlier lone one remains
        // text. If there is none, rfind gives the largest value and min turns it into close; then
        // just the closing bracket is appended, as in "3 > 2".
        const std::size_t open = std::min(text.rfind('<', close), close);
        tags.Append(text.substr(0, open), letters);
        if (open == close || !tags.Apply(text.substr(open + 1, close - open - 1))) {
            tags.Append(text.substr(open, close - open + 1), letters);
        }
        text.remove_prefix(close + 1);
    }
    tags.Append(text, letters);
    return letters;
}

} // namespace Engine
