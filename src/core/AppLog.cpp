#include "core/AppLog.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

AppLog::~AppLog()
{
    close();
}

bool AppLog::create(const QString &path)
{
    close();
    path_ = path;
    const QByteArray name = QFile::encodeName(path);
    // Not truncated on opening: a copy that does not get the lock must leave
    // the file as it is.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A file system without advisory locks gets the log all the same.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        std::fprintf(stderr,
                     "%s is held by another copy of this program; this copy runs without "
                     "an application log.\n",
                     name.constData());
        return false;
    }
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void AppLog::write(QByteArrayView lines)
{
    if (fd_ < 0)
        return;
    const char *data = lines.data();
    size_t left = size_t(lines.size());
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // a full disk: the line is lost, the program goes on
        data += written;
        left -= size_t(written);
    }
}

void AppLog::close()
{
    if (fd_ < 0)
        return;
    ::close(fd_); // and with it the lock
    fd_ = -1;
}
