#pragma once

#include <wx/uiaction.h>

// The input simulator the driver's steps share, made when a step first needs one: making it waits on the
// display's keyboard, which would otherwise hold every run's start-up and count in its time.
wxUIActionSimulator& Simulator();
