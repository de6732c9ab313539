/*
 * Supplies the web addresses, each taken from the settings or else from its default, and builds a
 * part's product page from them.
 */
#include "auxiliary/WebAddresses.h"

#include "platform/SettingsStore.h"

#include <QUrl>

namespace WebAddresses {

namespace {

QString setting(const SettingsStore &settings, const QString &key, const QString &fallback)
{
    const QString value = settings.value(QStringLiteral("Web"), key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString homePage(const SettingsStore &settings)
{
    return setting(settings, QStringLiteral("HomePage"), kDefaultHomePage);
}

QString productSite(const SettingsStore &settings)
{
    return setting(settings, QStringLiteral("ProductSite"), kDefaultProductSite);
}

QString productPage(const QString &site, const QString &part)
{
    QString page = part.trimmed().toLower() + QStringLiteral(".html");
    page.remove(QLatin1Char('*'));
    // The path brings its own leading slash, so the site is expected without one at the end. The
    // part " ABC12* " gives the page "abc12.html".
    return site + QStringLiteral("/docs/prod/folders/print/") + page;
}

QString hostOf(const QString &address)
{
    // Needs an address with its scheme: without one QUrl takes the whole text for a path, and the
    // host is empty.
    return QUrl(address).host();
}

} // namespace WebAddresses
