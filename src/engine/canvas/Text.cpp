/*
 * Turns a text or a translated term into letters, sets them into lines that fit the rectangle, and
 * lays out their glyphs as a mesh. GetText feeds Letters, Letters feeds Fitted, and BuildMesh,
 * CaretPosition and FittedSize read the fitted block. Const methods fill the cache on demand, so
 * whatever alters the letters or their setting must go through MarkTextDirty. Alignment and
 * outline colour are applied to a block that is already set, and so need only a new mesh.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/GraphicMesh.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"

namespace Engine {
namespace {

/// Stands for the colour of its style until its data has been read. It is whiter than anything that content writes.
constexpr Color StyleColor{1.001f, 1.001f, 1.001f, 1};

// In ems.
constexpr float OutlineWidth = 0.095f;
constexpr float DropDepth = 0.055f;

/// The largest setting, in whole sizes down to `leastSize`, that fits; or else the smallest.
TextBlock ShrinkToFit(std::span<const Letter> letters, TextSetting setting, float leastSize, Vector2 room) {
    TextBlock block = TextBlock::Set(letters, setting);
    // Taking 4% off and rounding down makes the size fall each time, so the loop ends. With the
    // defaults 36 goes to 34, 32, 30, 28 and 26.
    for (float size = setting.Size; !block.FitsInto(room) && size > leastSize;) {
        size = std::max(std::floor(size * 0.96f), leastSize);
        // The scale is relative to the full size, as 26 of 36 gives about 0.72.
        setting.Scale = size / setting.Size;
        block = TextBlock::Set(letters, setting);
    }
    // No smaller size is left to try here. Words are broken only as a last resort, and only if
    // that makes the text fit; otherwise the block with whole words is returned and spills over.
    if (!block.FitsInto(room)) {
        setting.BreakWords = true;
        if (TextBlock broken = TextBlock::Set(letters, setting); broken.FitsInto(room)) {
            return broken;
        }
    }
    return block;
}

/// A side without length sets no limit.
Vector2 RoomIn(const Rect& area) {
    return {area.Width > 0 ? area.Width : INFINITY, area.Height > 0 ? area.Height : INFINITY};
}

/// Where the origin of a line's coordinates lies in the area.
Vector2 LineOrigin(const TextBlock& block, const TextBlock::Line& line, const Rect& area, Alignment align) {
    // Each line is aligned by its own width, but by the height of the whole block. Centred, a
    // block 40 high in an area 100 high starts 30 below the top. If the text is larger than the
    // area the lead turns negative, and it spills over on both sides.
    const Vector2 lead = (area.Size() - Vector2(line.Width, block.Size.y)) * LeadingShare(align);
    return {area.X + lead.x, area.Max().y - lead.y};
}

} // namespace

/// Each part is worked out when it is first needed.
struct Text::Cache {
    std::optional<std::string> Translation;
    std::optional<std::vector<Letter>> Letters;
    std::optional<float> NaturalWidth;  ///< With no line wrapped.
    std::optional<Vector2> WrappedSize; ///< A width, and its height at that.
    std::optional<Vector2> Room;        ///< What `Fitted` was set for.
    TextBlock Fitted;
};

void Text::Describe(Class<Text>& type) {
    type.Field("Text", &Text::m_Text)
        .Field("Term", &Text::m_Term)
        .Field("Style", &Text::m_Style)
        .Field("Size", &Text::m_Size)
        .Field("MinSize", &Text::m_MinSize)
        .Field("Align", &Text::m_Align)
        .Field("Wrap", &Text::m_Wrap)
        .Field("LineSpacing", &Text::m_LineSpacing)
        .Field("Outline", &Text::m_Outline)
        .Field("OutlineColor", &Text::m_OutlineColor)
        .Field("RichText", &Text::m_RichText)
        .Field("Literal", &Text::m_Literal)
        .Method("SetText", &Text::SetText)
        .Method("SetTerm", &Text::SetTerm);
}
ENGINE_CLASS(Text, Graphic);

Text::Text() : Graphic(false), m_Cache(std::make_unique<Cache>()) {
    // A marker that WhenSettingsChanged replaces by the colour of the style, unless another colour
    // has been set by then.
    SetColor(StyleColor);
}

// Defined here because destroying m_Cache needs the complete Cache, which the header only
// declares.
Text::~Text() = default;

const std::string& Text::GetText() const {
    if (m_Term.empty()) {
        return m_Text;
    }
    if (!m_Cache->Translation) {
        m_Cache->Translation = Localization::Get(m_Term);
    }
    return *m_Cache->Translation;
}

void Text::SetText(std::string text) {
    // While a term is set even an equal text is a change, because GetText prefers the term.
    if (text != m_Text || !m_Term.empty()) {
        m_Text = std::move(text);
        m_Term.clear();
        MarkTextDirty();
    }
}

std::string Text::PlainText() const {
    std::u32string characters;
    for (const Letter& letter : Letters()) {
        characters += letter.Character;
    }
    return FromCodePoints(characters);
}

void Text::SetTerm(std::string term) {
    if (term != m_Term || !m_Text.empty()) {
        m_Term = std::move(term);
        m_Text.clear();
        MarkTextDirty();
    }
}

bool Text::ComesFromTerms() const {
    return Localization::IsPseudo() ? Localization::IsMarkedAsTerm(PlainText()) : !m_Term.empty();
}

// The colour stays as it is; only WhenSettingsChanged derives one from the style.
void Text::SetStyle(TextStyle style) {
    m_Style = style;
    MarkTextDirty();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_Size, size) != size) {
        MarkTextDirty();
    }
}

void Text::SetAlign(Alignment align) {
    m_Align = align;
    MarkMeshDirty();
}

void Text::SetOutlineColor(Color color) {
    m_OutlineColor = color;
    MarkMeshDirty();
}

void Text::SetRichText(bool rich) {
    m_RichText = rich;
    MarkTextDirty();
}

float Text::PreferredWidth() const {
    if (!m_Cache->NaturalWidth) {
        // An infinite width leaves no line wrapped, and rounding up keeps the result from being
        // less than the text needs.
        m_Cache->NaturalWidth = std::ceil(TextBlock::Set(Letters(), Setting(INFINITY)).Size.x);
    }
    return *m_Cache->NaturalWidth;
}

float Text::PreferredHeight() const {
    const float width = RoomIn(Area()).x;
    if (!m_Cache->WrappedSize || m_Cache->WrappedSize->x != width) {
        // Set at full size and not taken from Fitted, whose result depends on the very height that
        // is asked for here.
        const TextBlock block = TextBlock::Set(Letters(), Setting(width));
        m_Cache->WrappedSize = {width, Letters().empty() ? 0 : std::ceil(block.Size.y + std::max(block.Leading, 0.0f))};
    }
    return m_Cache->WrappedSize->y;
}

float Text::FittedSize() const {
    return m_Size * Fitted().Scale;
}

bool Text::IsClipped() const {
    return !Letters().empty() && !Fitted().FitsInto(RoomIn(Area()));
}

Vector2 Text::CaretPosition(int characters) const {
    const TextBlock& block = Fitted();
    // A count below 0 or beyond the text is brought to its start or end.
    const std::size_t index = Clamp<std::size_t>(std::max(characters, 0), 0, block.Places.size());
    // The search leaves out the last line, which is therefore the result when no earlier one
    // matches, as for a caret at the very end. It relies on the block having a line. With lines of
    // letters 0 to 4 and 5 to 8, caret 5 stands at the start of the second line.
    const auto line =
        std::find_if(block.Lines.begin(), block.Lines.end() - 1, [&](const auto& each) { return index < each.End; });
    const float x = index > line->Begin ? block.Places[index - 1].X + block.Places[index - 1].Advance : 0;
    return LineOrigin(block, *line, Area(), m_Align) + Vector2(x, line->Middle);
}

LayoutWish Text::Measure(int axis) const {
    return {.Preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

void Text::WhenSettingsChanged() {
    if (GetColor() == StyleColor) {
        SetColor(m_Style == TextStyle::Body ? BodyColor : Color::White());
    }
    MarkTextDirty();
}

void Text::CheckContent(std::vector<std::string>& problems) const {
    Graphic::CheckContent(problems);
    Localization::CheckTerm(m_Term, problems);
}

void Text::BuildMesh(GraphicMesh& mesh) {
    const std::vector<Letter>& letters = Letters();
    if (letters.empty() || m_Size <= 0) {
        return;
    }
    Fonts& fonts = Runtime::Get<Fonts>();
    const TextBlock& block = Fitted();
    const Rect area = Area();
    const Color plain = GetColor().WithAlpha(1);
    mesh.Picture = fonts.Atlas();

    // Each layer is laid down whole, so that no letter's outline covers its neighbour.
    const auto addLayer = [&](std::optional<Color> ink, float weight, float drop) {
        for (const TextBlock::Line& line : block.Lines) {
            const Vector2 origin = LineOrigin(block, line, area, m_Align);
            for (std::size_t index = line.Begin; index < line.End; ++index) {
                const TextBlock::Place& place = block.Places[index];
                const Glyph::Field* field = place.Shape ? &fonts.FieldOf(*place.Shape) : nullptr;
                // A letter without a shape, or whose shape has no width, adds no rectangle but
                // keeps its place in the line.
                if (!field || field->Box.Width == 0) {
                    continue;
                }
                const Letter& letter = letters[index];
                const float size = letter.Size * block.Scale;
                const float bold = letter.Bold ? TextBlock::BoldWeight : 0;
                // A bold letter is moved right by its extra weight. The drop lowers the layer in
                // proportion to the letter's size, by 1.98 at size 36.
                const Vector2 pen = origin + Vector2(place.X + bold * size, line.Baseline - drop * size);
                // The ink of an outline overrides the letter's own tint; without ink that tint
                // comes first, and then the label's colour.
                mesh.AddRect(Rect::Between(pen + field->Box.Min() * size, pen + field->Box.Max() * size), field->Uv,
                             {.Tint = ink.value_or(letter.Tint.value_or(plain)),
                              .Weight = (weight + bold) * GlyphField::ChangePerEm});
            }
        }
    };
    // The order matters: the lowered outline comes first, the outline proper over it, and the
    // letters last.
    if (HasOutline()) {
        addLayer(m_OutlineColor, OutlineWidth, DropDepth);
        addLayer(m_OutlineColor, OutlineWidth, 0);
    }
    addLayer(std::nullopt, 0, 0);
}

// All parts go at once, since the later ones are made from the earlier. References that Letters
// and Fitted returned before must not be used after this.
void Text::MarkTextDirty() {
    *m_Cache = {};
    MarkSizeDirty();
}

const std::vector<Letter>& Text::Letters() const {
    if (!m_Cache->Letters) {
        m_Cache->Letters = ReadLetters(GetText(), m_Size, m_RichText);
    }
    return *m_Cache->Letters;
}

TextSetting Text::Setting(float width) const {
    return {.Style = m_Style,
            .Size = m_Size,
            .LineSpacing = m_LineSpacing,
            .WrapWidth = m_Wrap ? width : INFINITY,
            .Outlined = HasOutline()};
}

const TextBlock& Text::Fitted() const {
    // The block holds for one room only, so a resized rectangle is noticed here without the cache
    // being marked. Before the first fit the room is empty, which equals no size.
    if (const Vector2 room = RoomIn(Area()); m_Cache->Room != room) {
        const float leastSize = std::max(m_MinSize, 1.0f);
        TextBlock block = ShrinkToFit(Letters(), Setting(room.x), leastSize, room);
        // A title that has to shrink anyway looks better a little smaller still than wrapped.
        if (m_Style == TextStyle::Title && block.Scale < 1 && block.Lines.size() > 1) {
            TextBlock unwrapped = ShrinkToFit(Letters(), Setting(INFINITY), leastSize, room);
            // A block wrapped at scale 0.9 gives way to an unwrapped one that fits at 0.72 or
            // more.
            if (unwrapped.FitsInto(room) && unwrapped.Scale >= 0.8f * block.Scale) {
                block = std::move(unwrapped);
            }
        }
        m_Cache->Fitted = std::move(block);
        m_Cache->Room = room;
    }
    return m_Cache->Fitted;
}

} // namespace Engine
