/*
 * Runs each set's registrar in turn, leaving the splash set to its own call.
 */
#include "resources/Resources.h"

void InitEmbeddedResources()
{
    InitGUI();
    InitTarvel();
    InitOmbris();
    InitLunnor();
    InitFeldan();
    InitKestra();
    InitGuiImages();
    Initkv_v10_128x160();
    InitGeneratedPreviews();
    InitVornGui();
    InitS60_5th_360x640();
}
