#pragma once

#ifdef __linux__

#include "platform/i2cdev/I2cSystem.h"

// The real system calls. It holds no state, so one instance serves everyone.
class PosixI2cSystem : public I2cSystem {
public:
    static PosixI2cSystem &instance();

    int open(const char *path, int flags) override;
    int ioctl(int fd, unsigned long request, unsigned long arg) override;
    int flock(int fd, int operation) override;
    int close(int fd) override;
};

#endif
