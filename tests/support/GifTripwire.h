#pragma once

#include <gtest/gtest.h>
#include <wx/image.h>

// For its lifetime the GIF handler registered with the toolkit is one that decodes nothing and counts what
// reaches it; the test fails when anything did: no GIF may reach the toolkit's decoder. It leaves no GIF
// handler behind.
class CGifTripwire
{
public:
    CGifTripwire()
    {
        if (wxImageHandler* gif = wxImage::FindHandler(wxBITMAP_TYPE_GIF))
            wxImage::RemoveHandler(gif->GetName());
        wxImage::AddHandler(new CHandler);
        CHandler::s_loads = 0;
    }
    ~CGifTripwire()
    {
        EXPECT_EQ(CHandler::s_loads, 0) << "a GIF reached the toolkit's image handler";
        wxImage::RemoveHandler(wxS("GIF file"));
    }
    CGifTripwire(const CGifTripwire&) = delete;
    CGifTripwire& operator=(const CGifTripwire&) = delete;

private:
    class CHandler : public wxImageHandler
    {
    public:
        CHandler()
        {
            SetName(wxS("GIF file"));
            SetType(wxBITMAP_TYPE_GIF);
            SetExtension(wxS("gif"));
        }
        bool LoadFile(wxImage*, wxInputStream&, bool, int) override
        {
            ++s_loads;
            return false;
        }
        inline static int s_loads = 0;

    protected:
        bool DoCanRead(wxInputStream&) override { return true; }
    };
};
