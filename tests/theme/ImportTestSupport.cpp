/*
 * Stands in for the user during an import: each would-be window either writes a line to the event
 * log or fails the test, and answers come from fields that the test sets beforehand. ImportTest
 * installs the double around each test; Lines and Picture help to check the outcome.
 */
#include "ImportTestSupport.h"

#include "foundation/ImageFile.h"

#include <wx/log.h>
#include <wx/mstream.h>

EMessageAnswer CTestImportUi::ShowMessage(const wxString& message, const wxString&, int style, wxWindow*)
{
    if (style & wxYES_NO)
    {
        m_log.push_back("question " + message.utf8_string());
        return m_answer;
    }
    m_log.push_back(((style & wxICON_ERROR) ? "error " : "warning ") + message.utf8_string());
    return EMessageAnswer::Ok;
}

int CTestImportUi::ShowModal(wxDialog&)
{
    ADD_FAILURE() << "the import layer runs no dialog of the program";
    return wxID_CANCEL;
}

wxString CTestImportUi::ChooseFile(const CFileRequest& request)
{
    m_log.push_back("ask " + request.m_wildcard.utf8_string());
    return m_chosenPath;
}

wxString CTestImportUi::ChooseFolder(long)
{
    ADD_FAILURE() << "the import layer asks for no folder";
    return wxString();
}

bool CTestImportUi::CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state)
{
    m_log.push_back("crop");
    m_shownSize = picture.GetSize();
    m_cropSize = cropSize;
    if (!m_confirmCrop)
        return false;
    // The picture is pasted at its position minus the frame's: with 10 and 30 across, it moves by
    // -20, so the crop starts at column 20.
    state = m_cropState;
    // The frame's part of the picture; a picture smaller than the frame is padded.
    cropped = picture.Size(cropSize, state.m_picturePos - state.m_framePos);
    return true;
}

void CTestImportUi::UploadImage(CImageFile* file)
{
    m_log.push_back("upload " + file->GetName().utf8_string());
}

void CTestImportUi::UploadSound(CMemoryFile* file)
{
    m_log.push_back("upload " + file->GetName().utf8_string());
}

void ImportTest::SetUp()
{
    ThemeTest::SetUp();
    auto ui = std::make_unique<CTestImportUi>(Log());
    // Taken before the move below, which leaves ui empty.
    m_ui = ui.get();
    SetImportUi(std::move(ui));
}

void ImportTest::TearDown()
{
    // The double holds a reference to the log, so it goes before the base fixture ends.
    SetImportUi(nullptr);
    ThemeTest::TearDown();
}

EventLog Lines(const EventLog& log, const std::string& prefix)
{
    EventLog lines;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

wxImage Picture(const CMemoryFile* file)
{
    if (!file)
        return wxImage();
    // Silences decoder messages; undecodable bytes give an invalid image.
    wxLogNull quiet;
    wxMemoryInputStream bytes(file->GetData(), file->GetSize());
    return wxImage(bytes);
}
