#pragma once

// A preview screen of a test's own on model 0's sheets: colours painted through named clips, shadows cast
// through them, traced as the program's screens are (ScreenAnalysis.h).
#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "ScreenAnalysis.h"
#include "preview/Resources.h"
#include "theme/PreviewElements.h"

// The smallest screens, model 0's, drawn from steps of the test's own: colours through named clips of its
// sheets, and shadows cast through them.
class HandMadeScreen : public ::testing::Test
{
protected:
    using E = CTheme::CPreview;

    static constexpr int MODEL = 0;

    void SetUp() override
    {
        UseScreenServices();
        m_theme = PhoneTheme(Model(), Colouring::Own);
        m_screen.m_size = m_theme->GetMaxScreenSize();
    }

    void Paint(const char* clip, Rgb colour)
    {
        auto data = std::make_unique<E::CColor>();
        data->m_pColor = Keep(colour);
        Add(E::ELEMENT_COLOR, clip, std::move(data));
    }

    void Shadow(const char* clip, Rgb colour, int dx, int dy)
    {
        auto data = std::make_unique<E::CBlendShadow>();
        data->m_color = tagwxRGBQUAD{colour.blue, colour.green, colour.red, 255};
        data->m_nOffsetX = dx;
        data->m_nOffsetY = dy;
        Add(E::ELEMENT_BLEND_SHADOW, clip, std::move(data));
    }

    // The model whose sheets the screen draws from.
    virtual int Model() const { return MODEL; }

    ScreenTrace Trace() { return TraceScreen(*m_theme, Model(), m_screen); }
    CTheme& Theme() { return *m_theme; }
    const CTheme::CPreviewScreen& Screen() const { return m_screen; }

    // The clip's pixels on the screen.
    static int Pixels(const char* clip)
    {
        const CResourceMask* mask = CResources::GetMask(clip);
        int pixels = 0;
        for (int y = mask->GetTop(); y < mask->GetTop() + mask->GetHeight(); ++y)
            for (int x = mask->GetLeft(); x < mask->GetLeft() + mask->GetWidth(); ++x)
                pixels += mask->Unmasked(x, y) ? 1 : 0;
        return pixels;
    }

    static constexpr Rgb WHITE{255, 255, 255};
    static constexpr Rgb BLACK{0, 0, 0};
    static constexpr Rgb GREY{119, 119, 119};
    static constexpr Rgb TEAL{20, 95, 120};

private:
    const tagwxRGBQUAD* Keep(Rgb colour)
    {
        return &m_colours.emplace_back(tagwxRGBQUAD{colour.blue, colour.green, colour.red, 255});
    }

    void Add(int type, const char* clip, std::unique_ptr<CTheme::CData> data)
    {
        CTheme::CPreviewScreen::CElement element;
        element.m_nType = type;
        element.m_clipName = clip;
        element.m_pObject = std::move(data);
        m_screen.m_elements.push_back(std::move(element));
    }

    std::unique_ptr<CTheme> m_theme;
    std::deque<tagwxRGBQUAD> m_colours;
    CTheme::CPreviewScreen m_screen;
};


