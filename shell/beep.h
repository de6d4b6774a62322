// The signal of a start-up that fails before the window system is up: no box can be shown yet.
#pragma once

// 100 Hz for 10 ms.
void beep();
