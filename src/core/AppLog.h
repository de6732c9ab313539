#pragma once

#include <QFile>
#include <QString>

// The application log's file: single-byte text, CR LF line ends. Each line
// is handed to the operating system before writeLine returns, so a crash
// loses no line already written.
class AppLog {
public:
    // Creates the file anew; false when it cannot be created.
    bool create(const QString &path);
    void writeLine(const QString &text);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }

private:
    QFile file_;
};
