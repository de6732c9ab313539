#include "core/AppLog.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace {
constexpr size_t kPage = 4096;
constexpr size_t kFirstWindow = size_t(64) << 20;
} // namespace

AppLog::~AppLog()
{
    close();
}

bool AppLog::create(const QString &path)
{
    close();
    path_ = path;
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return false;
    mapWindow(kFirstWindow);
    return true;
}

bool AppLog::mapWindow(size_t bytes)
{
    if (map_)
        ::munmap(map_, window_);
    map_ = nullptr;
    window_ = 0;
    // The window may reach past the end of the file; only pages the file
    // already holds are ever touched.
    void *map = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED)
        return false;
    map_ = static_cast<char *>(map);
    window_ = bytes;
    return true;
}

bool AppLog::growFile(size_t needed)
{
    while (fileSize_ < needed) {
        if (fileSize_ + kPage > window_ && !mapWindow(window_ * 2))
            return false;
        // Allocate the page for real: a mapped page the disk cannot hold
        // would fault on the first write.
        if (::posix_fallocate(fd_, off_t(fileSize_), off_t(kPage)) != 0)
            return false;
        std::memset(map_ + fileSize_, ' ', kPage);
        fileSize_ += kPage;
    }
    return true;
}

void AppLog::append(const char *data, size_t size)
{
    if (map_ && growFile(length_ + size)) {
        std::memcpy(map_ + length_, data, size);
        length_ += size;
        return;
    }
    // No mapping (or no room for it): plain writes from here on.
    unmap();
    if (::pwrite(fd_, data, size, off_t(length_)) == ssize_t(size))
        length_ += size;
}

// Drops the mapping and cuts the file back to the text.
void AppLog::unmap()
{
    if (!map_)
        return;
    ::munmap(map_, window_);
    map_ = nullptr;
    window_ = 0;
    if (::ftruncate(fd_, off_t(length_)) == 0)
        fileSize_ = length_;
}

void AppLog::settle()
{
    if (fd_ >= 0)
        unmap();
}

void AppLog::writeLine(const QString &text, int indent)
{
    if (fd_ < 0)
        return;
    // Single-byte text: characters beyond Latin-1 become "?".
    char stack[512];
    indent = qMax(indent, 0);
    const size_t size = size_t(indent) + size_t(text.size()) + 2;
    QByteArray heap;
    char *line = stack;
    if (size > sizeof stack) {
        heap.resize(qsizetype(size));
        line = heap.data();
    }
    std::memset(line, ' ', size_t(indent));
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const ushort c = chars[i].unicode();
        line[indent + i] = c < 256 ? char(c) : '?';
    }
    line[size - 2] = '\r';
    line[size - 1] = '\n';
    append(line, size);
}

void AppLog::close()
{
    if (fd_ < 0)
        return;
    unmap();
    ::close(fd_);
    fd_ = -1;
    fileSize_ = length_ = 0;
}
