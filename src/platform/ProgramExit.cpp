#include "platform/ProgramExit.h"

#include <cstdio>
#include <cstdlib>

void RealProgramExit::endProcess()
{
    // The end is immediate: no further unload handling runs and
    // nothing is saved. Every log line is already on disk.
    std::fflush(nullptr);
    std::_Exit(0);
}
