#pragma once

#include "platform/DesktopServices.h"

#include <QFileInfo>
#include <QStringList>
#include <functional>

// The desktop for tests: documents "open" when the file is there, the
// internet is reachable when told so; every request is recorded.
class ScriptedDesktop : public DesktopServices {
public:
    qint32 openDocument(const QString &path) override
    {
        documents.append(path);
        if (!QFileInfo(path).isFile())
            return ShellResult::FileNotFound;
        return documentsOpen ? ShellResult::HandedOver : ShellResult::NoAssociation;
    }
    bool openUrl(const QString &url) override
    {
        urls.append(url);
        return true;
    }
    bool internetReachable(const QString &url) override
    {
        reachabilityChecks.append(url);
        if (whileChecking)
            whileChecking();
        return reachable;
    }

    // Runs while the check "waits" for the host.
    std::function<void()> whileChecking;
    bool reachable = false;
    bool documentsOpen = true; // an existing file finds its program
    QStringList documents;
    QStringList urls;
    QStringList reachabilityChecks;
};
