#pragma once

// A bench for the theme XML editor: themes of real phone models of each format with the formats' own
// objects, a message box that records and answers, and the editor's buttons pressed as the user would.

#include "editors/xml/XmlEditorFrame.h"
#include "support/ScriptedHost.h"
#include "theme/PhoneDb.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class XmlEditorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new theme of the first phone model whose themes are of that file type; it lives as long as the
    // test, and so outlives the editors.
    CTheme* NewThemeOf(const Phones::CFileType& type);
    // The first property of the kind; -1 when the theme has none.
    static int FirstProperty(const CTheme& theme, CTheme::types kind);

    // An editor over the theme, shown (not modal), destroyed after the test.
    XmlEditorFrame* OpenEditor(CTheme* theme, const wxString& fileName = "a.thm");
    // Presses a button of the editor (wxID_OK, wxID_APPLY, wxID_CANCEL) with the click's own handling.
    static void Press(XmlEditorFrame* editor, int id);
    // Runs the editor modally; each step runs in turn once the modal loop runs, the last one while
    // it still runs presses Cancel. Answers the modal result.
    static int RunModal(XmlEditorFrame* editor, std::vector<std::function<void()>> steps);
    // The entries of the result list.
    static std::vector<wxString> Results(XmlEditorFrame* editor);

    struct Question
    {
        wxString message;
        int style;
    };
    CScriptedHost m_host;
    std::vector<Question> m_questions;
    int m_answer = 2; // Yes
    std::vector<std::unique_ptr<CTheme>> m_themes;
    std::vector<XmlEditorFrame*> m_editors;
};
