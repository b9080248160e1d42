#pragma once

#include "widgets/BackgroundPanel.h"

class CStaticText;

// The strip under the XML editor's text: the Insert file name button and the caret's line and column on
// the left, OK, Apply and Cancel on the right.
class XmlEditorBottomPanel : public CBackgroundPanel
{
public:
    static constexpr int ID_INSERT_FILE_NAME = 168;

    explicit XmlEditorBottomPanel(wxWindow* parent);

    // Shows "Ln, Col" of the caret; line and column count from 0.
    void SetLineAndColumn(long line, long column);
    wxString GetLineAndColumnText() const;

private:
    void OnPaint(wxPaintEvent& event);

    CStaticText* m_lineColumnText;
    long m_line = -1;
    long m_column = -1;

    wxDECLARE_EVENT_TABLE();
};
