#pragma once

#include <QByteArrayView>
#include <QString>

// The application log's file: single-byte text, CR LF line ends.
//
// Every line goes to the file with one write() as it is logged, whole, to a
// file opened for appending; nothing is held back. At any moment the file
// is whole lines, a program killed or crashed loses nothing it logged, and
// a file cut short or emptied from outside (an editor saving it in place)
// simply takes the next line at its new end.
//
// The file is held with an advisory lock for the run, taken before it is
// emptied: a second copy of the program started from the same folder
// neither empties nor writes the first copy's log. It goes on without a
// log and says so once on standard error.
class AppLog {
public:
    AppLog() = default;
    ~AppLog();
    AppLog(const AppLog &) = delete;
    AppLog &operator=(const AppLog &) = delete;

    // Creates the file anew and holds it; false when it cannot be created
    // or another copy of the program holds it.
    bool create(const QString &path);
    // Whole lines, each ended with CR LF, in one write.
    void write(QByteArrayView lines);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    QString path() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
};
