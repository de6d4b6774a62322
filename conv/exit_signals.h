// What gdrconv does about signals while it writes files.
#pragma once

// A SIGTERM, SIGINT or SIGHUP ends the program as it would anyway, but first removes the
// temporary file of a write-back under way. SIGXFSZ is ignored, so that a file size limit
// makes the write fail ("DosWrite error!") instead of ending the program mid-file.
void HandleExitSignals();
