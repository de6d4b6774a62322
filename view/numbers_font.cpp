// The numbers font, created and deleted around every use.
#include "view/numbers_font.h"

#include "pm/gpi/pmgpi.h"
#include "view/view_host.h"

void SelectNumbersFont(HPS hps) {
    const FATTRS& fattrs = *viewHost.settings.fattrs;
    GpiCreateLogFont(hps, nullptr, kNumbersFontId, &fattrs);
    GpiSetCharSet(hps, kNumbersFontId);
    // The record keeps an outline font's pixel size in these two fields.
    const SIZEF box{MAKEFIXED(static_cast<SHORT>(fattrs.lAveCharWidth & 0xFFFF), 0),
                    MAKEFIXED(static_cast<SHORT>(fattrs.lMaxBaselineExt & 0xFFFF), 0)};
    GpiSetCharBox(hps, &box);
}

void ReleaseNumbersFont(HPS hps) {
    GpiSetCharSet(hps, LCID_DEFAULT);
    GpiDeleteSetId(hps, kNumbersFontId);
}
