#pragma once

#include <gtest/gtest.h>
#include <wx/image.h>

// For its lifetime the handler of the type registered with the toolkit is one that decodes nothing and counts
// what reaches it; the test fails when anything did: no picture of the type may reach the toolkit's decoder.
// It leaves no handler of the type behind.
template <wxBitmapType Type> class CDecoderTripwire
{
public:
    CDecoderTripwire()
    {
        if (wxImageHandler* registered = wxImage::FindHandler(Type))
            wxImage::RemoveHandler(registered->GetName());
        wxImage::AddHandler(new CHandler);
        CHandler::s_loads = 0;
    }
    ~CDecoderTripwire()
    {
        EXPECT_EQ(CHandler::s_loads, 0) << "a picture reached the toolkit's image handler of type " << Type;
        wxImage::RemoveHandler(Name());
    }
    CDecoderTripwire(const CDecoderTripwire&) = delete;
    CDecoderTripwire& operator=(const CDecoderTripwire&) = delete;

private:
    static wxString Name() { return wxString::Format(wxS("tripwire %d"), static_cast<int>(Type)); }

    class CHandler : public wxImageHandler
    {
    public:
        CHandler()
        {
            SetName(Name());
            SetType(Type);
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

using CGifTripwire = CDecoderTripwire<wxBITMAP_TYPE_GIF>;
using CBmpTripwire = CDecoderTripwire<wxBITMAP_TYPE_BMP>;
