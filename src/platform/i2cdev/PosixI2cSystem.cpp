/*
 * Passes bus requests straight to the kernel and turns a failure into the negated errno value, so
 * an open refused with EBUSY returns -EBUSY. Opening alone repeats when a signal interrupts it.
 */
#ifdef __linux__

#include "platform/i2cdev/PosixI2cSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

int resultOrError(int result)
{
    // errno is read directly after the call, before another library call can overwrite it.
    return result < 0 ? -errno : result;
}

} // namespace

PosixI2cSystem &PosixI2cSystem::instance()
{
    static PosixI2cSystem system;
    return system;
}

int PosixI2cSystem::open(const char *path, int flags)
{
    int fd;
    do
        fd = ::open(path, flags);
    while (fd < 0 && errno == EINTR);
    return resultOrError(fd);
}

int PosixI2cSystem::ioctl(int fd, unsigned long request, unsigned long arg)
{
    return resultOrError(::ioctl(fd, request, arg));
}

int PosixI2cSystem::flock(int fd, int operation)
{
    return resultOrError(::flock(fd, operation));
}

int PosixI2cSystem::close(int fd)
{
    // No retry on EINTR: on Linux the descriptor is gone either way.
    return resultOrError(::close(fd));
}

#endif
