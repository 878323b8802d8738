#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace Zelkra {

/// A label that shows by how much its number changes before it takes the new one.
class ITextAditionAnimation {
public:
    virtual ~ITextAditionAnimation() = default;

    /// Whether it shows a caption that the end of a running animation must leave alone.
    virtual bool Overriden() const = 0;
    virtual void SetOverriden(bool overriden) = 0;

    /// At once, and in place of what running animations would end on.
    virtual void SetCount(int wins) = 0;
    virtual void SetCount(std::string wins) = 0;
    /// Ends on `score + addition`.
    virtual void AnimateAddCount(int score, int addition) = 0;
    /// Ends on `scoreText`.
    virtual void AnimateAddCount(std::string scoreText, int addition) = 0;
};

/// A second text, "+ 5" or "-5", flies up or down for a second; the main one changes after 0.3 s.
class TextAditionAnimationScript : public Engine::Component, public virtual ITextAditionAnimation {
public:
    static void Describe(Engine::Class<TextAditionAnimationScript>& type);

    const Engine::Ref<Engine::Text>& CountLabel() const { return m_CountLabel; }

    bool Overriden() const override { return m_Overriden; }
    void SetOverriden(bool overriden) override { m_Overriden = overriden; }
    void SetCount(int wins) override;
    void SetCount(std::string wins) override;
    void AnimateAddCount(int score, int addition) override;
    void AnimateAddCount(std::string scoreText, int addition) override;

private:
    void FlyAddition(float height);

    Engine::Ref<Engine::Text> m_CountLabel;
    Engine::Ref<Engine::Text> m_AdditionCountLabel; ///< Without it, every change shows at once.
    bool m_Overriden = false;
    std::vector<Engine::Tween> m_Fades; ///< Of the running animations; each also writes its final text.
};

/// Every text understands tags, so this differs in name only.
class RichTextAdditionAnimationScript final : public TextAditionAnimationScript {};

} // namespace Zelkra
