/*
 * Accepts every document without creating a window, draws nothing, and passes updates and closing
 * on to wxView unchanged.
 */
#include "app/document/ThemeView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CThemeView, wxView);

bool CThemeView::OnCreate(wxDocument*, long)
{
    return true;
}

void CThemeView::OnDraw(wxDC*)
{
}

void CThemeView::OnUpdate(wxView* sender, wxObject* hint)
{
    wxView::OnUpdate(sender, hint);
}

bool CThemeView::OnClose(bool deleteWindow)
{
    return wxView::OnClose(deleteWindow);
}
