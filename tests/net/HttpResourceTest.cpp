#include "net/HttpResource.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

// The kind of resource each Content-Type makes, as the toolkit's MIME test decides it: parameters are not
// stripped, and the image type is an exact comparison.
TEST(HttpResource, ContentTypesMakeTextsPicturesOrNothing)
{
    enum Kind
    {
        None,
        Text,
        Binary
    };
    const struct
    {
        const char* type;
        Kind kind;
        int imageType;
    } cases[] = {
        {"application/xml", Text, 0},
        {"APPLICATION/XML", Text, 0},
        {"application/xml; charset=UTF-8", None, 0},
        {"text/xml", None, 0},
        {"text/plain", None, 0},
        {"image/gif", Binary, wxBITMAP_TYPE_GIF},
        {"IMAGE/GIF", Binary, wxBITMAP_TYPE_INVALID},
        {"image/x-png", Binary, wxBITMAP_TYPE_PNG},
        {"image/png", None, 0},
        {"image/jpeg", None, 0},
        {"", None, 0},
        {"*/*", None, 0},
        {"application/*xml", None, 0},
    };
    for (const auto& test : cases)
    {
        const std::unique_ptr<CHttpResource> resource =
            CreateResource(CLink(wxS("http://h/x")), "body", test.type);
        const auto* text = dynamic_cast<const CTextResource*>(resource.get());
        const auto* binary = dynamic_cast<const CBinaryResource*>(resource.get());
        EXPECT_EQ(test.kind == None, resource == nullptr) << test.type;
        EXPECT_EQ(test.kind == Text, text != nullptr) << test.type;
        EXPECT_EQ(test.kind == Binary, binary != nullptr) << test.type;
        if (binary)
        {
            EXPECT_EQ(binary->GetImageType(), test.imageType) << test.type;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(binary->GetData()), binary->GetSize()),
                      "body");
        }
        if (resource)
        {
            EXPECT_EQ(resource->GetMimeType(), wxString(test.type));
        }
    }
}

TEST(HttpResource, TheTextIsDecodedFromUtf8WithoutTrailingWhiteSpace)
{
    const std::unique_ptr<CHttpResource> resource =
        CreateResource(CLink(wxS("http://h/x")), "  <a>Zo\xC3\xAB</a> \t\r\n", "application/xml");
    ASSERT_NE(dynamic_cast<CTextResource*>(resource.get()), nullptr);
    EXPECT_EQ(static_cast<CTextResource*>(resource.get())->GetText(),
              wxString::FromUTF8("  <a>Zo\xC3\xAB</a>"));
}

TEST(HttpResource, TextPatternsMatchTheMainTypeAndAnySubtype)
{
    EXPECT_TRUE(CHttpResource::IsText(wxS("text/html")));
    EXPECT_TRUE(CHttpResource::IsText(wxS("application/xml")));
    EXPECT_FALSE(CHttpResource::IsText(wxS("image/gif")));
    EXPECT_TRUE(CHttpResource::IsPNG(wxS("image/X-PNG")));
    EXPECT_FALSE(CHttpResource::IsPNG(wxS("image/png")));
}
