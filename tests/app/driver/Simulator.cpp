/*
 * Builds one input simulator on the first call and keeps it.
 */
#include "Simulator.h"

wxUIActionSimulator& Simulator()
{
    static wxUIActionSimulator simulator;
    return simulator;
}
