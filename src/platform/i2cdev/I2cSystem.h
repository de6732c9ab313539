#pragma once

#ifdef __linux__

// The few system calls the i2c-dev adapter makes, behind an interface so that
// a test can stand in for the kernel. Each call returns what the system call
// returns on success (a descriptor from open, 0 or more from the others) and
// the negated errno value on failure, so that no caller depends on errno
// surviving until it is read.
class I2cSystem {
public:
    virtual ~I2cSystem() = default;

    virtual int open(const char *path, int flags) = 0;
    // `arg` is the kernel's argument word: a plain value (I2C_SLAVE) or the
    // address of the request's structure (I2C_FUNCS, I2C_SMBUS).
    virtual int ioctl(int fd, unsigned long request, unsigned long arg) = 0;
    virtual int flock(int fd, int operation) = 0;
    virtual int close(int fd) = 0;
};

#endif
