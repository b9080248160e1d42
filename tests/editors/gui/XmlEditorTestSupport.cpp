/*
 * Gives each test theme services whose frame sources decode images unchanged, the registered file
 * formats and a scripted message box, and takes them down again. Themes and editors made by a test
 * are kept in the fixture's lists, and TearDown destroys the editors before the themes they point
 * to. Buttons are pressed by handing a click event straight to the editor's handler. A modal run
 * is driven from inside its own event loop: RunSteps queues itself again after each step and
 * finishes with Cancel.
 */
#include "XmlEditorTestSupport.h"

#include "editors/xml/XmlEditorResultList.h"
#include "formats/ThemeFileFactory.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemeServices.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{
// Frame sources that decode each image as it is.
class CDecodedFrameSources : public CThemeFrameSources
{
public:
    wxImage GetImage(const CImageFile* file) override
    {
        // A null file gives an invalid image, which GetFrameSize turns into 0 by 0.
        if (!file)
            return wxImage();
        // Keeps wxWidgets from logging bytes it can't decode; the caller sees only an image that
        // is not Ok.
        wxLogNull quiet;
        wxMemoryInputStream bytes(file->GetData(), file->GetSize());
        return wxImage(bytes);
    }
    wxSize GetFrameSize(const CImageFile* file) override
    {
        const wxImage frame = GetImage(file);
        return frame.IsOk() ? frame.GetSize() : wxSize(0, 0);
    }
};

class CXmlEditorTestServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override
    {
        return std::make_unique<CDecodedFrameSources>();
    }
};

// Queuing the next step instead of looping lets the dialog's loop handle events in between. Two
// steps make three calls, with next 0, 1 and 2; the last presses Cancel. The shared pointer keeps
// the steps alive between calls.
void RunSteps(std::shared_ptr<std::vector<std::function<void()>>> steps, size_t next, wxDialog* dialog)
{
    // A step may have closed the dialog itself: the remaining steps and the Cancel are then
    // dropped.
    if (!dialog->IsModal())
        return;
    if (next < steps->size())
    {
        (*steps)[next]();
        wxTheApp->CallAfter([steps, next, dialog] { RunSteps(steps, next + 1, dialog); });
        return;
    }
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(dialog);
    dialog->GetEventHandler()->ProcessEvent(cancel);
}
} // namespace

void XmlEditorTest::SetUp()
{
    SetThemeServices(std::make_unique<CXmlEditorTestServices>());
    RegisterThemeFileFormats();
    m_host.AnswerMessagesWith(
        [this](const CScriptedHost::ShownMessage& shown)
        {
            // The answer is read when the message appears, so a test can change m_answer between
            // questions.
            m_questions.push_back({shown.text, shown.style});
            return static_cast<EMessageAnswer>(m_answer);
        });
}

void XmlEditorTest::TearDown()
{
    // Destroy only schedules a top-level window for deletion; the event handling below carries it
    // out while the themes still exist.
    for (XmlEditorFrame* editor : m_editors)
        editor->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(); // the editors go
    m_editors.clear();
    m_themes.clear();
    SetThemeServices(nullptr);
}

CTheme* XmlEditorTest::NewThemeOf(const Phones::CFileType& type)
{
    const CPhoneModels models;
    for (int i = 0; i < models.GetMaxModel(); ++i)
    {
        // Compared by address: the type must be the very object the model table points to.
        if (Phones::models[i].fileType == &type)
        {
            m_themes.push_back(models.NewTheme(i, ArrayTextId(), nullptr));
            return m_themes.back().get();
        }
    }
    ADD_FAILURE() << "no phone model of that file type";
    return nullptr;
}

int XmlEditorTest::FirstProperty(const CTheme& theme, CTheme::types kind)
{
    // Disabled properties are passed over, so -1 can also mean that none of the kind is enabled.
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyType(i) == kind && theme.GetPropertyIsEnabled(i))
            return i;
    return -1;
}

XmlEditorFrame* XmlEditorTest::OpenEditor(CTheme* theme, const wxString& fileName)
{
    auto* editor =
        new XmlEditorFrame(nullptr, wxID_ANY, theme, wxDefaultPosition,
                           wxSize(XmlEditorFrame::WIDTH, XmlEditorFrame::HEIGHT), 0, "XmlEditorDialog");
    m_editors.push_back(editor);
    editor->SetFileName(fileName);
    return editor;
}

void XmlEditorTest::Press(XmlEditorFrame* editor, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(click);
}

int XmlEditorTest::RunModal(XmlEditorFrame* editor, std::vector<std::function<void()>> steps)
{
    auto shared = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    // Queued before ShowModal, which returns only when the dialog ends.
    wxTheApp->CallAfter([shared, editor] { RunSteps(shared, 0, editor); });
    return editor->ShowModal();
}

std::vector<wxString> XmlEditorTest::Results(XmlEditorFrame* editor)
{
    std::vector<wxString> entries;
    for (unsigned int i = 0; i < editor->GetResultList()->GetCount(); ++i)
        entries.push_back(editor->GetResultList()->GetString(i));
    return entries;
}
