// Every header of the platform layer in one file, as a program may need any of them together;
// it fails to compile when two of them disagree.
#include "pm/dos/pmdos.h"
#include "pm/dos/pmmodule.h"
#include "pm/dos/resources.h"
#include "pm/gpi/pmgpi.h"
#include "pm/gpi/pmgpitest.h"
#include "pm/pmdef.h"
#include "pm/pmresconst.h"
#include "pm/win/pmdlg.h"
#include "pm/win/pmdlgtest.h"
#include "pm/win/pmframe.h"
#include "pm/win/pmmenu.h"
#include "pm/win/pmstddlg.h"
#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"

// The file dialog's record keeps the platform's size, so a name the file system takes can be
// too long for it; the dialog refuses such a name (FileDialogTest.NameTooLongForTheRecord).
static_assert(sizeof(FILEDLG::szFullFile) == CCHMAXFULLFILE);
static_assert(CCHMAXFULLFILE < CCHMAXPATH);
