#include "editors/properties/GuardedImport.h"

#include "foundation/Exception.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "preview/FrameGrabber.h"
#include "theme/ImportUi.h"

#include <wx/filename.h>

#include <memory>
#include <new>

namespace
{
const unsigned long OPEN_ERROR_TEXT = 475;
const unsigned long OUT_OF_MEMORY_TEXT = 485;
const unsigned long INVALID_IMAGE_TEXT = 487;

void ShowFailure(const wxString& source, const wxString& reason)
{
    Host::ErrorBox(
        wxString::Format(GetTextString(OPEN_ERROR_TEXT), wxFileName(source).GetFullName(), reason));
}
} // namespace

CMemoryFile* GuardedImport(const wxString& source, const std::function<CMemoryFile*()>& import)
{
    try
    {
        return import();
    }
    catch (CException* failure)
    {
        const std::unique_ptr<CException> owned(failure);
        ShowFailure(source, owned->GetErrorMessage());
    }
    catch (const FrameGrabber::init_failed& failure)
    {
        ShowFailure(source, failure.GetErrorMessage());
    }
    catch (const std::bad_alloc&)
    {
        ShowFailure(source, GetTextString(OUT_OF_MEMORY_TEXT));
    }
    catch (const std::exception&)
    {
        Host::ErrorBox(wxString::Format(GetTextString(INVALID_IMAGE_TEXT), wxFileName(source).GetFullName()));
    }
    return nullptr;
}
