#pragma once

#include "color/scheme/ColorMood.h"

// Bright and strongly saturated colours.
class CColorfulMood : public CBandColorMood
{
public:
    explicit CColorfulMood(HSVHistogram* histogram);
};

// The brightest, strongly saturated colours.
class CBrightMood : public CBandColorMood
{
public:
    explicit CBrightMood(HSVHistogram* histogram);
};

// Bright colours of middling saturation.
class CMutedMood : public CBandColorMood
{
public:
    explicit CMutedMood(HSVHistogram* histogram);
};

// Saturated colours of middling brightness.
class CDeepMood : public CBandColorMood
{
public:
    explicit CDeepMood(HSVHistogram* histogram);
};

// Darker colours of any saturation.
class CDarkMood : public CBandColorMood
{
public:
    explicit CDarkMood(HSVHistogram* histogram);
};

// Leaves the points where the user dragged them.
class CCustomMood : public CColorMood
{
public:
    CCustomMood() : CColorMood(nullptr) {}

    void GetPoints(wxPoint* points, int n) override;
    wxString GetName() const override;
};
