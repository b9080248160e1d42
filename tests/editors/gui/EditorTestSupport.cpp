/*
 * Simulates a colour pick by handing the panel a new-colour event in HSB, processed before the
 * call returns.
 */
#include "EditorTestSupport.h"

#include "color/NewColorEvent.h"
#include "color/ui/ColorButton2.h"
#include "color/ui/ColorPanel.h"

void ChooseColor(CColorPanel* panel, const wxColour& colour)
{
    NewColorEvent event(EVT_COMMAND_NEW_COLOR, CColorPanel::BUTTON_ID, ColorUtil::wxColourToHsb(colour));
    event.SetEventObject(panel->GetButton(0));
    panel->GetEventHandler()->ProcessEvent(event);
}
