#pragma once

#include <QString>

class SettingsStore;

// The maker's web addresses. Both are settings (group "Web"); without a
// setting the maker's own site serves.
namespace WebAddresses {

inline const QString kDefaultHomePage = QStringLiteral("https://www.qmx-power.example/");
inline const QString kDefaultProductSite = QStringLiteral("https://www.qmx-power.example");

// The home page: only used to see whether the internet can be reached.
QString homePage(const SettingsStore &settings);
// Scheme and host of the product-information server.
QString productSite(const SettingsStore &settings);

// The product page of a part on that server: the part trimmed and in lower
// case, without any "*".
QString productPage(const QString &site, const QString &part);

// The host name of an address ("www.qmx-power.example").
QString hostOf(const QString &address);

} // namespace WebAddresses
