#pragma once

#include "framework/scrolling/paging/MoveableGraphics.h"

namespace Zelkra {

/// One layer of a background: two graphics, of which one shows while the other takes the next picture.
class ScrollableMonoBackground final : public Engine::Component {
public:
    static void Describe(Engine::Class<ScrollableMonoBackground>& type);

    // Each gives that graphic a random picture of the page. Pages beyond the lists wrap around.
    void SetVisbleIndex(int page) const { Visible().SetSprites(m_ScrollSprites.at(TrimIndex(page))); }
    void SetHiddenIndex(int page) const { Hidden().SetSprites(m_ScrollSprites.at(TrimIndex(page))); }
    void FadeSwitch();
    void Move(Engine::Vector2 slide, float shift) const;

private:
    void WhenStarted() override;
    int TrimIndex(int page) const;
    MoveableGraphic& Visible() const { return m_Front ? *m_BackgroundFront : *m_BackgroundBack; }
    MoveableGraphic& Hidden() const { return m_Front ? *m_BackgroundBack : *m_BackgroundFront; }

    Engine::Ref<MoveableGraphic> m_BackgroundFront;
    Engine::Ref<MoveableGraphic> m_BackgroundBack;
    std::vector<SpriteArray> m_ScrollSprites; ///< For each page.
    float m_MoveSpeed = 1;
    float m_FadeTime = 1;
    float m_Opacity = 1;

    bool m_Front = true;
};

/// Slides layers with the scroll view on its object, and cross-fades them from page to page.
class BackgroundScroller : public Engine::Component {
public:
    static void Describe(Engine::Class<BackgroundScroller>& type);

    /// Where the current page begins and ends, as normalized positions.
    Engine::Vector2 GetSliderInterval() const;

protected:
    virtual void OnIndexChanged(Engine::Vector2 position);
    virtual void NextObject() { Prepare(m_CurrentIndex + 1 == m_Count ? m_CurrentIndex : m_CurrentIndex + 1); }
    virtual void Previousobject() { Prepare(std::max(m_CurrentIndex - 1, 0)); }
    virtual void FadeSwitch();

    void WhenStarted() override;

private:
    /// Makes it the current page, on the hidden graphics.
    void Prepare(int page);

    bool m_HorizontalScroll = false;
    bool m_VerticalScroll = false;
    bool m_MoveBackgorunds = false;
    bool m_ContainerSizeShift = false; ///< Whether a page begins when it comes into view, not when it fills it.
    std::vector<Engine::Ref<ScrollableMonoBackground>> m_Backgrounds;
    int m_Count = 0;
    int m_ItemSize = 0; ///< Of a page.
    int m_CurrentIndex = 0;

    // As shares of the way that the content can scroll.
    float m_Step = 0;  ///< A page.
    float m_Shift = 0; ///< What is in view.
};

} // namespace Zelkra
