#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/text/TextStyle.h"

namespace Engine {

struct Letter;
struct TextBlock;
struct TextSetting;

/// A label. It understands `<b>`, `<color=#f00>`, `<color=green>`, `<size=36>`, `<size=70%>` and `<uppercase>`.
///
/// A text that does not fit its rectangle shrinks, down to its least size, and beyond that spills over.
class Text : public Graphic, public virtual ILayoutSource {
public:
    static void Describe(Class<Text>& type);

    Text();
    ~Text() override;

    /// With its tags; for a term, its text in the present language.
    const std::string& GetText() const;
    /// Drops its term.
    void SetText(std::string text);
    /// As the player reads it: without tags.
    std::string PlainText() const;
    const std::string& Term() const { return m_Term; }
    /// It shows that term from now on, in whichever language.
    void SetTerm(std::string term);
    /// Whether its text stands as it is in every language: a proper name, or one of the few fixed texts.
    bool IsLiteral() const { return m_Literal; }
    void SetLiteral(bool literal) { m_Literal = literal; }
    /// Whether what it shows was made of terms (or holds no word at all). Of a text set by code, only the
    /// pseudo-language can tell.
    bool ComesFromTerms() const;

    TextStyle Style() const { return m_Style; }
    void SetStyle(TextStyle style);
    /// The height of its letters' em square, when it need not shrink.
    float FontSize() const { return m_Size; }
    void SetFontSize(float size);
    Alignment Align() const { return m_Align; }
    void SetAlign(Alignment align);
    /// Of the outline and its drop.
    void SetOutlineColor(Color color);
    /// Whether tags are read. Switch it off for what players have typed.
    void SetRichText(bool rich);

    /// At its full size, with no line wrapped.
    float PreferredWidth() const;
    /// At its full size, wrapped to the present width.
    float PreferredHeight() const;
    /// The size that it has shrunk to.
    float FittedSize() const;
    /// Whether it spills over its rectangle even at its least size.
    bool IsClipped() const;
    /// Where a caret stands after so many characters, in its object's space, half way up the letters.
    Vector2 CaretPosition(int characters) const;

    LayoutWish Measure(int axis) const override;
    void WhenSettingsChanged() override;
    void CheckContent(std::vector<std::string>& problems) const override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    bool ColorsMesh() const override { return true; }

private:
    struct Cache;

    void MarkTextDirty();
    const std::vector<Letter>& Letters() const;
    TextSetting Setting(float width) const;
    const TextBlock& Fitted() const;
    bool HasOutline() const { return m_Outline.value_or(m_Style == TextStyle::Title); }

    std::string m_Text;
    std::string m_Term;
    TextStyle m_Style = TextStyle::Title;
    float m_Size = 36;
    float m_MinSize = 26;
    Alignment m_Align = Alignment::Center;
    bool m_Wrap = true;
    float m_LineSpacing = 1;
    std::optional<bool> m_Outline; ///< By default as its style has it.
    Color m_OutlineColor = InkColor;
    bool m_RichText = true;
    bool m_Literal = false;

    std::unique_ptr<Cache> m_Cache;
};

} // namespace Engine
