#include "preview/flash/FlashLiteErrors.h"

#include "foundation/Texts.h"
#include "host/UserMessages.h"

namespace
{
const unsigned long PRODUCT_TITLE_TEXT = 564;
} // namespace

void ShowFlashLiteError(const wxString& message)
{
    Host::ReportError(message, GetTextString(PRODUCT_TITLE_TEXT));
}
