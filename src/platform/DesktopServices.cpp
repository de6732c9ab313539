#include "platform/DesktopServices.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>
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
    // A blocking wait would look the host name up without any time limit;
    // the socket's own asynchronous lookup and connect, watched by a local
    // loop that takes no user input, keep the whole test within the bound.
    QTcpSocket socket;
    QEventLoop wait;
    QObject::connect(&socket, &QTcpSocket::connected, &wait, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &wait, &QEventLoop::quit);
    QTimer::singleShot(kConnectTimeoutMs, &wait, &QEventLoop::quit);
    socket.connectToHost(address.host(), quint16(address.port(webPort)));
    if (socket.state() != QAbstractSocket::ConnectedState
        && socket.state() != QAbstractSocket::UnconnectedState)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    const bool reached = socket.state() == QAbstractSocket::ConnectedState;
    socket.abort();
    return reached;
}
