/*
 * Turns a failed download event into a single message box and returns whether the user chose to
 * try again, with the wording picked by whether a file or an item's details were asked for.
 */
#include "online/VornDownloadFailure.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornFileCache.h"
#include "online/VornResourceManager.h"

namespace
{
// "picture", "theme" or "sound" for the details or the file of an item of that kind.
wxString ItemWord(int kind)
{
    switch (kind)
    {
    case CVornResourceManager::KIND_IMAGE_DETAILS:
    case CVornResourceManager::KIND_IMAGE_FILE:
        return GetTextString(TextId::ONLINE_PICTURE);
    case CVornResourceManager::KIND_THEME_DETAILS:
    case CVornResourceManager::KIND_THEME_FILE:
        return GetTextString(TextId::ONLINE_THEME);
    // Sound is also the word for a kind that none of the cases above name.
    default:
        return GetTextString(TextId::ONLINE_SOUND);
    }
}

bool IsFile(int kind)
{
    // The range test holds only while the theme's file kind is numbered between the image's and
    // the sound's.
    return kind >= CVornResourceManager::KIND_IMAGE_FILE && kind <= CVornResourceManager::KIND_SOUND_FILE;
}
} // namespace

bool AskToTryDownloadAgain(const CVornActionEvent& failure)
{
    if (failure.GetInt() != 0)
        return false;
    const int kind = failure._asked._kind;
    const wxString told =
        IsFile(kind) ? wxString::Format(GetTextString(TextId::FILE_NOT_DOWNLOADED), ItemWord(kind),
                                        CVornFileCache::GetShownName(failure._asked._fileName), failure._text)
                     : wxString::Format(GetTextString(TextId::DETAILS_NOT_LOADED), ItemWord(kind), failure._text);
    // Without a sign-in the box has just an OK button, so there is no answer to evaluate and the
    // result is fixed.
    if (!CVornClient::Instance()->IsLoggedIn())
    {
        Host::Ask(told, CVornClient::MESSAGE_CAPTION, wxOK | wxICON_ERROR);
        return false;
    }
    return Host::Ask(told + wxS("\n\n") + GetTextString(TextId::TRY_AGAIN_QUESTION), CVornClient::MESSAGE_CAPTION,
                     wxYES_NO | wxICON_WARNING) == EMessageAnswer::Yes;
}
