#pragma once

#include "color/ColorRule.h"

// Leaves the scheme as the user made it: a given colour is stored, nothing is derived.
class CCustomColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};

// Darker and less or more saturated variants of the base hue.
class CMonochromaticColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};

// The two hues a third of the circle away, and a less saturated base.
class CTriadColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};

// The opposite hue, plus darker variants of base and opposite.
class CComplementaryColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};

// A neighbouring hue and two hues near the opposite.
class CCompoundColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};

// Three brightnesses of the base colour.
class CShadesColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};

// The scheme a new colour-scheme tab starts from; not in the manager's list. Only a new base colour
// changes it.
class CDefaultColorRule : public CColorRule
{
public:
    void GetColors(wxColour base, ColorScheme& out) const override;
    void GetColorsColorNumberGiven(int n, wxColour colour, ColorScheme& out) const override;
    wxString GetName() const override;
};
