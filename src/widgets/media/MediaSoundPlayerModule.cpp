// The entry point of the media module: the program finds it by name after opening the module.
#include "widgets/media/MediaSoundPlayer.h"

extern "C" CSoundPlayer* VellumoCreateMediaSoundPlayer(wxWindow* parent)
{
    return new CMediaSoundPlayer(parent);
}
