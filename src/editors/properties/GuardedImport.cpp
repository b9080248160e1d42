/*
 * Runs an import callback and turns the failures it catches into a message box and a null result.
 * Messages show just the last component of the source path.
 */
#include "editors/properties/GuardedImport.h"

#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "preview/FrameGrabber.h"
#include "theme/ImportUi.h"

#include <wx/filename.h>

#include <memory>
#include <new>

namespace
{

void ShowFailure(const wxString& source, const wxString& reason)
{
    Host::ErrorBox(
        wxString::Format(GetTextString(TextId::COULD_NOT_OPEN), wxFileName(source).GetFullName(), reason));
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
        // The exception arrives as a pointer, so this handler must delete it; the unique_ptr does
        // so even if showing the message throws.
        const std::unique_ptr<CException> owned(failure);
        ShowFailure(source, owned->GetErrorMessage());
    }
    catch (const FrameGrabber::init_failed& failure)
    {
        ShowFailure(source, failure.GetErrorMessage());
    }
    catch (const std::bad_alloc&)
    {
        // bad_alloc derives from std::exception, so its handler has to stand before the general
        // one.
        ShowFailure(source, GetTextString(TextId::OUT_OF_MEMORY));
    }
    catch (const std::exception&)
    {
        Host::ErrorBox(
            wxString::Format(GetTextString(TextId::INVALID_IMAGE), wxFileName(source).GetFullName()));
    }
    return nullptr;
}
