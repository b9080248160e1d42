/*
 * Sets up the scheme tests: XRC handlers and skin images are loaded once per process, while the
 * frame and receiver are resized for each test.
 */
#include "SchemeGuiFixture.h"

#include "resources/Resources.h"

#include <wx/xrc/xmlres.h>

void SchemeGuiTest::SetUp()
{
    ColorGuiTest::SetUp();
    static bool registered = false;
    if (!registered)
    {
        wxXmlResource::Get()->InitAllHandlers();
        InitGuiImages();
        registered = true;
    }
    m_pFrame->SetClientSize(1100, 800);
    m_pReceiver->SetSize(m_pFrame->GetClientSize());
    FlushEvents();
}
