/*
 * Builds XmlElement trees and checks how they are read, changed, marked, listed and written.
 * Element makes a node from name and value pairs, and AddChild passes ownership to the parent
 * while handing back a raw pointer, so the tests chain calls and keep pointers into a tree whose
 * root they own. Written runs a tree through a CXmlWriter and returns just the bytes the element
 * produced, which are compared exactly, indentation and CR LF included. The last test starts from
 * parsed text instead and expects the same bytes back.
 */
#include "foundation/XmlElement.h"
#include "foundation/XmlWriter.h"

#include "XmlTestParser.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

namespace
{
using VL::XmlElement;

// Element("patch", {"id", "a"}) passes the array {"id", "a", nullptr}, the layout expat uses for a
// start tag. With no pairs the array holds just the terminator, so the constructor still gets a
// valid pointer.
std::unique_ptr<XmlElement> Element(const char* name, std::initializer_list<const char*> pairs = {})
{
    std::vector<const char*> attributes(pairs);
    attributes.push_back(nullptr);
    return std::make_unique<XmlElement>(name, attributes.data());
}

// Owns the top-level elements of a list, as a theme does.
struct ElementList
{
    std::list<XmlElement*> items;
    XmlElement* Add(std::unique_ptr<XmlElement> element)
    {
        // The list takes over the element here and its destructor deletes it, so the returned
        // pointer is good for as long as the list lives.
        items.push_back(element.release());
        return items.back();
    }
    ~ElementList()
    {
        for (XmlElement* element : items)
            delete element;
    }
};

// The bytes an element writes inside one open tag.
std::string Written(const XmlElement& element, const char* encoding, bool subElementsOnly = false)
{
    CXmlWriter writer("x", encoding, nullptr);
    writer.OpenTag("group", nullptr);
    writer.NewLine();
    // The length is taken after the header, the group tag and the line break, so substr cuts them
    // off. The group tag stays open on purpose: it puts the element one level deep, which is why
    // expected texts start with two blanks.
    const size_t start = writer.GetText().size();
    if (subElementsOnly)
        element.WriteSubElements(&writer);
    else
        element.Write(&writer);
    return writer.GetText().substr(start);
}
} // namespace

TEST(XmlElement, DecodesAnExpatStartTagAsUtf8)
{
    // Names and values alternate up to the null pointer. The empty string is a value, not the end
    // of the array, and the non-ASCII bytes test that tag, name and value are each decoded as
    // UTF-8.
    const char* attributes[] = {"n\xC3\xA4me", "Zo\xC3\xAB \xE2\x98\x83", "id", "", nullptr};
    const XmlElement element("sk\xC3\xAFn", attributes);
    EXPECT_EQ(element.GetTag(), wxString::FromUTF8("sk\xC3\xAFn"));
    EXPECT_EQ(element.GetKind(), XmlElement::ELEMENT);
    EXPECT_EQ(element.GetValue(wxString::FromUTF8("n\xC3\xA4me")),
              wxString::FromUTF8("Zo\xC3\xAB \xE2\x98\x83"));
    EXPECT_TRUE(element.GetChildren().empty());

    // A null array is accepted as well as an empty one.
    const XmlElement bare("skin", nullptr);
    EXPECT_TRUE(bare.GetAttributes().empty());
}

TEST(XmlElement, ValuesAreReadAndSetByExactName)
{
    // The name id occurs twice, with ID between. Reading gives the first match, "a", while setting
    // changes both id entries and leaves ID at "b".
    auto element = Element("patch", {"id", "a", "ID", "b", "id", "c"});
    EXPECT_EQ(element->GetValue("id"), "a");
    EXPECT_EQ(element->GetValue("Id"), "");

    element->SetValue("id", "z");
    // Setting a name the element lacks adds nothing: file does not appear in the expected list.
    element->SetValue("file", "never.png");
    const std::vector<XmlElement::Attribute> expected = {{"id", "z"}, {"ID", "b"}, {"id", "z"}};
    EXPECT_EQ(element->GetAttributes(), expected);
}

TEST(XmlElement, GetByTagFindsTheFirstExactMatch)
{
    ElementList list;
    // Differs from the searched tag only in case, so a search that ignored case would return this
    // element instead of the second one.
    list.Add(Element("Skins"));
    XmlElement* skins = list.Add(Element("skins", {"n", "1"}));
    list.Add(Element("skins", {"n", "2"}));
    EXPECT_EQ(XmlElement::GetByTag(list.items, "skins"), skins);
    EXPECT_EQ(XmlElement::GetByTag(list.items, "wallpapers"), nullptr);
    EXPECT_EQ(XmlElement::GetByTag({}, "skins"), nullptr);
}

TEST(XmlElement, WritesEscapedInTheWritersEncodingAndSkipsMarkedChildren)
{
    auto patch = Element("patch", {"id", "p&<1>", "file", "Zo\xC3\xAB \xE2\x98\x83.png"});
    patch->AddChild(Element("drawProperties", {"drawMode", "Tile", "note", "\"it's\""}));
    // AddChild returns the new child, so the mark lands on gone and not on patch. A marked element
    // is left out of the output together with its content.
    patch->AddChild(Element("gone"))->Check();
    auto preview = Element("previewText");
    preview->AddChild(XmlElement::CreateCharacterData(wxString::FromUTF8("a<b \xE2\x98\x83")));
    auto empty = Element("wallpapers");
    empty->AddChild(Element("wallpaper", {"id", "w"}))->Check();

    const struct
    {
        // Borrowed from the owning pointers above, which outlive the table. In the ISO-8859-1 rows
        // the snowman, U+2603, has no byte of its own and is written as the decimal reference
        // &#9731;, while the e with diaeresis becomes the single byte EB.
        const XmlElement* element;
        const char* encoding;
        std::string bytes;
    } cases[] = {
        {patch.get(), "UTF-8",
         "  <patch id=\"p&amp;&lt;1&gt;\" file=\"Zo\xC3\xAB \xE2\x98\x83.png\">\r\n"
         "    <drawProperties drawMode=\"Tile\" note=\"&quot;it&#39;s&quot;\"/>\r\n"
         "  </patch>\r\n"},
        {patch.get(), "ISO-8859-1",
         "  <patch id=\"p&amp;&lt;1&gt;\" file=\"Zo\xEB &#9731;.png\">\r\n"
         "    <drawProperties drawMode=\"Tile\" note=\"&quot;it&#39;s&quot;\"/>\r\n"
         "  </patch>\r\n"},
        {preview.get(), "ISO-8859-1", "  <previewText>a&lt;b &#9731;</previewText>\r\n"},
        // Every child marked: an empty element.
        {empty.get(), "UTF-8", "  <wallpapers/>\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(*c.element, c.encoding), c.bytes) << c.encoding;

    // Writing only the children drops the patch tag and its indentation level, so drawProperties
    // moves from four blanks to two.
    EXPECT_EQ(Written(*patch, "UTF-8", true),
              "  <drawProperties drawMode=\"Tile\" note=\"&quot;it&#39;s&quot;\"/>\r\n");
}

TEST(XmlElement, CheckAndUncheckReachEveryDescendant)
{
    auto skins = Element("skins");
    // These raw pointers stay valid because skins owns the whole chain until the test ends.
    XmlElement* skin = skins->AddChild(Element("skin", {"id", "s"}));
    XmlElement* patch = skin->AddChild(Element("patch", {"id", "p"}));
    XmlElement* draw = patch->AddChild(Element("drawProperties"));

    skin->Check();
    EXPECT_FALSE(skins->IsChecked());
    EXPECT_TRUE(skin->IsChecked());
    EXPECT_TRUE(patch->IsChecked());
    EXPECT_TRUE(draw->IsChecked());
    // The only child is marked, so nothing is left to write, not even a line break.
    EXPECT_EQ(Written(*skins, "UTF-8", true), "");

    // Uncheck starts at skins, which was never marked itself, and must still go down three levels
    // to clear draw.
    skins->Uncheck();
    EXPECT_FALSE(draw->IsChecked());
    EXPECT_EQ(Written(*skins, "UTF-8", true), "  <skin id=\"s\">\r\n"
                                              "    <patch id=\"p\">\r\n"
                                              "      <drawProperties/>\r\n"
                                              "    </patch>\r\n"
                                              "  </skin>\r\n");
}

TEST(XmlElement, ValuePresentAmongstAttributesIsExactAndRecursive)
{
    auto skins = Element("skins", {"kind", "group"});
    skins->AddChild(Element("skin", {"id", "s1"}))->AddChild(Element("patch", {"file", "logo.png"}));
    // Character data is not an attribute, so text.png has to be reported as absent below.
    skins->AddChild(XmlElement::CreateCharacterData("text.png"));

    for (const char* present : {"kind", "group", "id", "s1", "file", "logo.png"})
        EXPECT_TRUE(skins->ValuePresentAmongstAttributes(present)) << present;
    // Covers a part of a value, another case, two tag names, character data and the empty string.
    for (const char* absent : {"logo", "Logo.png", "skins", "patch", "text.png", ""})
        EXPECT_FALSE(skins->ValuePresentAmongstAttributes(absent)) << absent;
}

TEST(XmlElement, PropertyListHasOneLinePerRetainedItem)
{
    ElementList list;
    XmlElement* skins = list.Add(Element("skins"));
    XmlElement* skin = skins->AddChild(Element("skin", {"id", "Idle"}));
    skin->AddChild(Element("patch", {"id", "bg", "file", "bg.png"}));
    // The upper-case tag is still listed as Idle/clock, and Wallpapers below is recognised too, so
    // the listing ignores the case of these tags.
    skin->AddChild(Element("SKINTEXT", {"id", "clock"}));
    XmlElement* wallpapers = list.Add(Element("Wallpapers"));
    wallpapers->AddChild(Element("wallpaper", {"id", "w1", "file", "w.png"}));
    list.Add(Element("condensedColorScheme"))->AddChild(Element("darkColor", {"background", "#000000"}));
    list.Add(Element("systemsounds"))->AddChild(Element("systemSound", {"id", "ring"}));
    // A top-level element with no id and no children is listed by its tag. The same happens to
    // darkColor, whose parent contributes no line and no prefix.
    list.Add(Element("extra", {"Source", "logo.png"}));

    // The listing is appended to, so text already in the string must survive.
    wxString listing("before\n");
    XmlElement::GetPropertyList(list.items, listing, "");
    EXPECT_EQ(listing, "before\n"
                       "  Idle/bg\n"
                       "  Idle/clock\n"
                       "  w1\n"
                       "  darkColor\n"
                       "  ring\n"
                       "  extra\n");

    wxString prefixed;
    // The prefix takes the place of the skin id: the patch listed as Idle/bg above becomes
    // Menu/bg.
    XmlElement::GetPropertyList({skin->GetChildren()[0].get()}, prefixed, "Menu");
    EXPECT_EQ(prefixed, "  Menu/bg\n");
}

// What a reader keeps is written back as it was read.
TEST(XmlElement, ParsedElementsWriteBackUnchanged)
{
    // Starts two blanks in, because Written places the element inside its group tag.
    const std::string document = "  <skins>\r\n"
                                 "    <skin id=\"s&amp;1\">\r\n"
                                 "      <patch id=\"p\" file=\"Zo\xC3\xAB.png\">\r\n"
                                 "        <drawProperties drawMode=\"Tile\" leftMargin=\"3\"/>\r\n"
                                 "      </patch>\r\n"
                                 "      <skinText id=\"t\" style=\"Normal\"/>\r\n"
                                 "    </skin>\r\n"
                                 "  </skins>\r\n";
    // Text is switched off: otherwise the line breaks and blanks between tags would be kept as
    // character data children and written back in addition to the writer's own layout.
    CTestXmlParser parser(CXmlParser::ARCHIVE_MODE, XmlEncoding::UTF8, false);
    ASSERT_NE(parser.Parse(MakeXmlFile(document)), 0);
    EXPECT_EQ(Written(parser.Root(), "UTF-8"), document);
}
