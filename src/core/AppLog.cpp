#include "core/AppLog.h"

bool AppLog::create(const QString &path)
{
    close();
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

void AppLog::writeLine(const QString &text)
{
    if (!file_.isOpen())
        return;
    QByteArray line = text.toLatin1();
    line.append("\r\n", 2);
    file_.write(line);
}

void AppLog::close()
{
    if (file_.isOpen())
        file_.close();
}
