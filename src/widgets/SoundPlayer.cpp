/*
 * Chooses the message that explains a failed load to the user.
 */
#include "widgets/SoundPlayer.h"

#include "foundation/TextIds.h"

unsigned long CSoundPlayer::LoadFailureTextId() const
{
    return CanPlay() ? TextId::CANNOT_LOAD : TextId::MEDIA_MODULE_MISSING;
}
