#pragma once

#include <QString>

// What the desktop offers the program: handing a document to the program
// associated with it, a web page to the browser, and a check whether a web
// host can be reached.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // The shell's result: above 32 when the document was handed over;
    // 2 when the file does not exist.
    virtual qint32 openDocument(const QString &path) = 0;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool internetReachable(const QString &url) = 0;
};

class QtDesktopServices : public DesktopServices {
public:
    qint32 openDocument(const QString &path) override;
    bool openUrl(const QString &url) override;
    bool internetReachable(const QString &url) override;
};
