// The numbers font: logical font 1 from the fattrs setting with its character box, selected for
// one text operation at a time.
#pragma once

#include "pm/pmdef.h"

constexpr LONG kNumbersFontId = 1;

void SelectNumbersFont(HPS hps);
// Back to the default font; deletes font 1.
void ReleaseNumbersFont(HPS hps);
