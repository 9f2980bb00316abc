/*
 * Starts the editor application through the JUCE application macro.
 */
#include "app/Application.h"

START_JUCE_APPLICATION(orvane::NewProjectApplication)
