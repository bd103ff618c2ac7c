#pragma once
// The close buttons of the pop-up lists: four 18 x 18 states (normal,
// hover, pressed, disabled), each a white cross on a disc of its colour
// inside a gold rim; the pressed one sits half a pixel lower.
#include "engine/graphics/Color32.h"

class DataSet;

bool AddCloseButton(DataSet& data, const char* name, const Color32 (&discs)[4]);
