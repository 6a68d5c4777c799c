#include "gui/common/print_queue.h"

#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace {

// A printer that wants a password would otherwise be asked for it on the
// terminal, which a windowed program does not have: such a job is refused.
const char* no_password(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPointer = std::unique_ptr<cups_dest_t, DestFree>;

struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPointer = std::unique_ptr<ipp_t, IppDelete>;

// The words the queue keeps for why it stands as it does ("Out of paper",
// as given to cupsreject), or nothing.
QString state_message(const QByteArray& printer)
{
    const DestPointer dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), nullptr));
    const char* uri = dest ? cupsGetOption("printer-uri-supported", dest->num_options, dest->options) : nullptr;
    if (!uri)
        return QString();
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    const IppPointer response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));  // takes the request
    ipp_attribute_t* message =
        response ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT) : nullptr;
    return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
}

}  // namespace

CupsPrintQueue::CupsPrintQueue() { cupsSetPasswordCB2(no_password, nullptr); }

QString CupsPrintQueue::default_printer()
{
    const DestPointer dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    return dest ? QString::fromUtf8(dest->name) : QString();
}

PrintQueue::Outcome CupsPrintQueue::send_pdf(const QString& printer, const QString& pdf_path,
                                             const QString& job_name)
{
    const QByteArray name = printer.toUtf8();
    cups_option_t* options = nullptr;
    const int option_count = cupsAddOption("document-format", CUPS_FORMAT_PDF, 0, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(pdf_path).constData(),
                                   job_name.toUtf8().constData(), option_count, options);
    cupsFreeOptions(option_count, options);
    if (job > 0)
        return {true, QString()};

    Outcome refused;
    refused.reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    // A queue that takes no jobs says why in its state message, not in its answer.
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        const QString why = state_message(name);
        if (!why.isEmpty())
            refused.reason += QStringLiteral(" (%1)").arg(why);
    }
    return refused;
}
