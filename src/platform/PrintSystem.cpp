#include "platform/PrintSystem.h"

#include <cups/cups.h>
#include <memory>

namespace {

using Connection = std::unique_ptr<http_t, decltype(&httpClose)>;

constexpr int kConnectTimeoutMs = 30000;

// Our own connection rather than libcups's shared one, so that a missing
// print service shows as such: through the shared one it looks like a
// missing printer.
Connection connectToService()
{
    return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                   1, kConnectTimeoutMs, nullptr),
                      &httpClose);
}

// libcups's own text for a failure ("Host is down") does not say what is
// missing, so the reason names the service's address.
QString noServiceReason()
{
    return QStringLiteral("No print service answers at %1.").arg(QString::fromUtf8(cupsServer()));
}

QString lastCupsError()
{
    const char *text = cupsLastErrorString();
    return text ? QString::fromUtf8(text) : QString::fromUtf8(ippErrorString(cupsLastError()));
}

QString nameOf(const cups_dest_t &dest)
{
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance)
        name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
    return name;
}

bool isStopped(const cups_dest_t &dest)
{
    const char *state = cupsGetOption("printer-state", dest.num_options, dest.options);
    return state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
}

// The text the printer's administrator or its driver left with the state
// ("Paused", or the reason given to cupsdisable); the destination's
// options do not carry it.
QString stateMessage(http_t *http, const cups_dest_t &dest)
{
    const char *uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    if (!uri)
        return {};
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t *response = cupsDoRequest(http, request, "/");
    QString message;
    if (ipp_attribute_t *attr = ippFindAttribute(response, "printer-state-message", IPP_TAG_ZERO))
        message = QString::fromUtf8(ippGetString(attr, 0, nullptr)).trimmed();
    ippDelete(response);
    return message;
}

QString stoppedReason(http_t *http, const cups_dest_t &dest)
{
    const QString message = stateMessage(http, dest);
    const QString stopped = QStringLiteral("Printer \"%1\" is stopped").arg(nameOf(dest));
    return message.isEmpty() ? stopped + QLatin1Char('.')
                             : stopped + QStringLiteral(": ") + message;
}

} // namespace

namespace PrintSystem {

PrinterList printers()
{
    PrinterList list;
    const Connection http = connectToService();
    if (!http) {
        list.failure = noServiceReason();
        return list;
    }
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    for (int i = 0; i < count; ++i) {
        list.names << nameOf(dests[i]);
        if (dests[i].is_default)
            list.defaultName = list.names.last();
    }
    cupsFreeDests(count, dests);
    if (list.names.isEmpty()) {
        // With no queue at all CUPS answers "successful", and its error
        // text is then left over from elsewhere.
        list.failure = cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST
                           ? lastCupsError()
                           : QStringLiteral("The print service offers no printer.");
    }
    return list;
}

QString submitPdf(const QString &printer, const QString &path, const QString &title)
{
    const Connection http = connectToService();
    if (!http)
        return noServiceReason();

    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(http.get(), queue.isEmpty() ? nullptr : queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        // Without a name CUPS says "No default destination."; with one it
        // does not say which.
        return printer.isEmpty()
                   ? lastCupsError()
                   : QStringLiteral("Printer \"%1\": %2").arg(printer, lastCupsError());
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t *)> owned(
        dest, [](cups_dest_t *d) { cupsFreeDests(1, d); });

    // A stopped queue takes the job and holds it until someone starts the
    // printer again, which may be never.
    if (isStopped(*dest))
        return stoppedReason(http.get(), *dest);

    cups_option_t *options = nullptr;
    const int optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, 0, &options);
    const int job = cupsPrintFile2(http.get(), dest->name, path.toLocal8Bit().constData(),
                                   title.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    return job == 0 ? lastCupsError() : QString();
}

} // namespace PrintSystem
