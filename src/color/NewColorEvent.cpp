/*
 * Defines the colour event's type, its runtime class information and its constructor.
 */
#include "color/NewColorEvent.h"

wxDEFINE_EVENT(EVT_COMMAND_NEW_COLOR, NewColorEvent);
wxIMPLEMENT_DYNAMIC_CLASS(NewColorEvent, wxCommandEvent);

NewColorEvent::NewColorEvent(wxEventType commandType, int id, const ColorUtil::Hsb& colour)
    : wxCommandEvent(commandType, id), m_color(colour)
{
}
