#pragma once

#include <QString>

// The application log's file: single-byte text, CR LF line ends.
//
// Each line must be in the file when writeLine returns, so that a crash of
// the program loses nothing already logged, and logging must stay cheap
// beside the register traffic it describes. The file is therefore written
// through a shared memory mapping: a line is in the kernel's page cache as
// soon as it is copied, without a system call. The file grows a page at a
// time (space allocated up front, so a full disk is an error and not a
// fault); the unused rest of the last page holds blanks, so that a reader
// sees plain text at any moment, and close() cuts the file to its true
// length. Where the mapping cannot be had, every line is written with one
// write().
class AppLog {
public:
    AppLog() = default;
    ~AppLog();
    AppLog(const AppLog &) = delete;
    AppLog &operator=(const AppLog &) = delete;

    // Creates the file anew; false when it cannot be created.
    bool create(const QString &path);
    // Writes `indent` blanks, the text and CR LF.
    void writeLine(const QString &text, int indent = 0);
    void close();
    // Cuts the file to its text and goes on with plain writes: for a program
    // that ends without closing its log.
    void settle();
    bool isOpen() const { return fd_ >= 0; }
    QString path() const { return path_; }

private:
    bool mapWindow(size_t bytes);
    bool growFile(size_t needed);
    void append(const char *data, size_t size);
    void unmap();

    QString path_;
    int fd_ = -1;
    char *map_ = nullptr;
    size_t window_ = 0;   // bytes mapped
    size_t fileSize_ = 0; // bytes the file holds (whole pages while mapped)
    size_t length_ = 0;   // bytes of log text
};
