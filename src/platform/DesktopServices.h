#pragma once

#include <QString>

// What the desktop offers the program: handing a document to the program
// associated with it, a web page to the browser, and a check whether a web
// host can be reached.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // The shell's result: above 32 when the document was handed over;
    // 2 when the file does not exist, 31 when nothing took it.
    virtual qint32 openDocument(const QString &path) = 0;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool internetReachable(const QString &url) = 0;
};

// The shell results the program tells apart.
namespace ShellResult {
constexpr qint32 FileNotFound = 2;
constexpr qint32 NoAssociation = 31;
constexpr qint32 HandedOver = 42; // any value above 32 means success
} // namespace ShellResult

class QtDesktopServices : public DesktopServices {
public:
    // How long the reachability test waits for the host to accept.
    static constexpr int kConnectTimeoutMs = 3000;

    qint32 openDocument(const QString &path) override;
    bool openUrl(const QString &url) override;
    // Connects to the web port of the address's host (443 for https, 80
    // otherwise, or the port the address names) and hangs up at once: no
    // request is sent. Waits at most kConnectTimeoutMs, name look-up
    // included; timers run meanwhile, user input waits.
    bool internetReachable(const QString &url) override;
};
