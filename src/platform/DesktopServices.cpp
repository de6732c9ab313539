#include "platform/DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

qint32 QtDesktopServices::openDocument(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return ShellResult::FileNotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? ShellResult::HandedOver
                                                                : ShellResult::NoAssociation;
}

bool QtDesktopServices::openUrl(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && !address.isRelative() && QDesktopServices::openUrl(address);
}

bool QtDesktopServices::internetReachable(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const int webPort = address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                            ? 443
                            : 80;
    QTcpSocket socket;
    socket.connectToHost(address.host(), quint16(address.port(webPort)));
    const bool reached = socket.waitForConnected(kConnectTimeoutMs);
    socket.abort();
    return reached;
}
