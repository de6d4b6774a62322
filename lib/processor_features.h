// What the processor running the program can do beyond the instructions it was built for.
#pragma once

// AVX2 on x86-64 (the wide paths of file decoding), false elsewhere.
bool HasAvx2();
