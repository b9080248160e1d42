/*
 * Passes an error text to the host's message box, captioned with the product title.
 */
#include "preview/flash/FlashLiteErrors.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"

void ShowFlashLiteError(const wxString& message)
{
    Host::ReportError(message, GetTextString(TextId::PRODUCT_TITLE));
}
