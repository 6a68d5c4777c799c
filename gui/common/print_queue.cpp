#include "gui/common/print_queue.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <cups/cups.h>

#include <memory>

namespace {

using Found = PrintQueue::Destination::Found;
using Answer = PrintQueue::Outcome::Answer;

// The longest the scheduler may take to be reached, and to give any one
// answer: a request that waits longer fails, and the print system counts as
// not answering. A scheduler at work answers within milliseconds.
constexpr int connect_milliseconds = 3000;
constexpr double answer_seconds = 3.0;

// A printer that wants a password gets none: libcups would otherwise ask on a
// terminal, which a windowed program does not have. Such a job is refused.
const char* no_password(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPointer = std::unique_ptr<ipp_t, IppDelete>;

// A connection to the scheduler on which every wait for an answer is bounded.
class Scheduler {
public:
    Scheduler()
    {
        // A setting of this thread only; each print call sets it for its own.
        cupsSetPasswordCB2(no_password, nullptr);
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connect_milliseconds,
                             nullptr);
        if (http_)
            httpSetTimeout(http_, answer_seconds, give_up, &waited_too_long_);
    }
    ~Scheduler() { httpClose(http_); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Null when there is no scheduler to reach: no print system runs here.
    http_t* http() const { return http_; }
    // Whether a request failed for want of an answer in time.
    bool waited_too_long() const { return waited_too_long_; }

private:
    static int give_up(http_t*, void* waited_too_long)
    {
        *static_cast<bool*>(waited_too_long) = true;
        return 0;
    }

    http_t* http_ = nullptr;
    bool waited_too_long_ = false;
};

// Every printer the scheduler knows, and which of them is the default.
struct Printers {
    explicit Printers(http_t* http) : count(cupsGetDests2(http, &list)) {}
    ~Printers() { cupsFreeDests(count, list); }
    Printers(const Printers&) = delete;
    Printers& operator=(const Printers&) = delete;

    cups_dest_t* list = nullptr;
    int count = 0;
};

bool succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

// A page of `width` by `length` with the margins the printer cannot print
// on, all in hundredths of a millimetre as CUPS gives them.
QPageLayout page_layout(int width, int length, const QMarginsF& margins)
{
    const QPageSize paper(QSizeF(width, length) / 100.0, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(paper, QPageLayout::Portrait, margins / 100.0, QPageLayout::Millimeter);
}

// The paper of the printer's default media and the area it prints on. A
// printer with a driver tells both; a queue without one (a raw queue) may
// name its default paper only, and then prints up to the paper's edges.
QPageLayout default_page(http_t* http, cups_dest_t* printer)
{
    cups_size_t media{};
    cups_dinfo_t* info = cupsCopyDestInfo(http, printer);
    const bool told = info && cupsGetDestMediaDefault(http, printer, info, CUPS_MEDIA_FLAGS_DEFAULT, &media);
    cupsFreeDestInfo(info);
    if (told)
        return page_layout(media.width, media.length, QMarginsF(media.left, media.top, media.right, media.bottom));
    const char* name = cupsGetOption("media", printer->num_options, printer->options);
    if (!name)
        return QPageLayout();
    pwg_media_t* paper = pwgMediaForPWG(name);
    if (!paper)
        paper = pwgMediaForLegacy(name);
    if (!paper)
        paper = pwgMediaForPPD(name);
    return paper ? page_layout(paper->width, paper->length, QMarginsF()) : QPageLayout();
}

// The words the queue keeps for why it stands as it does ("Out of paper",
// as given to cupsreject), or nothing.
QString state_message(http_t* http, const char* printer_uri)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    const IppPointer response(cupsDoRequest(http, request, "/"));  // takes the request
    ipp_attribute_t* message =
        response ? ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT) : nullptr;
    return message ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
}

}  // namespace

PrintQueue::Destination CupsPrintQueue::default_printer()
{
    const Scheduler scheduler;
    if (!scheduler.http())
        return {Found::no_printer, QString(), QPageLayout()};
    const Printers printers(scheduler.http());
    const int count = printers.count;
    const ipp_status_t status = cupsLastError();
    // A scheduler without printers answers "not found".
    if (scheduler.waited_too_long() || (!succeeded(status) && status != IPP_STATUS_ERROR_NOT_FOUND))
        return {Found::not_answering, QString(), QPageLayout()};
    if (count == 0)
        return {Found::no_printer, QString(), QPageLayout()};
    // The default as the user's settings (LPDEST, PRINTER, lpoptions) or the
    // scheduler name it; a user default naming no printer here gives none.
    cups_dest_t* chosen = cupsGetDest(nullptr, nullptr, count, printers.list);
    if (!chosen)
        return {Found::no_default, QString(), QPageLayout()};
    const QPageLayout page = default_page(scheduler.http(), chosen);
    if (scheduler.waited_too_long())
        return {Found::not_answering, QString(), QPageLayout()};
    return {Found::printer, QString::fromUtf8(chosen->name), page};
}

PrintQueue::Outcome CupsPrintQueue::send_pdf(const QString& printer, const QByteArray& pdf, const QString& job_name)
{
    const Scheduler scheduler;
    if (!scheduler.http())
        return {Answer::refused, QString::fromUtf8(cupsLastErrorString()).trimmed()};

    const QByteArray name = printer.toUtf8();
    const QByteArray resource = "/printers/" + name;
    char uri[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                    resource.constData());
    const IppPointer request(ippNewRequest(IPP_OP_PRINT_JOB));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job_name.toUtf8().constData());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);

    // The document goes from memory, over the one bounded connection.
    http_t* http = scheduler.http();
    const size_t length = ippLength(request.get()) + static_cast<size_t>(pdf.size());  // the request and the document
    http_status_t sent = cupsSendRequest(http, request.get(), resource.constData(), length);
    if (sent == HTTP_STATUS_CONTINUE)
        sent = cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size()));
    const IppPointer response(sent == HTTP_STATUS_CONTINUE ? cupsGetResponse(http, resource.constData()) : nullptr);
    const ipp_status_t status = cupsLastError();
    if (response && succeeded(status))
        return {Answer::taken, QString()};
    if (scheduler.waited_too_long())
        return {Answer::not_answering, QString()};

    Outcome refused{Answer::refused, QString::fromUtf8(cupsLastErrorString()).trimmed()};
    // A queue that takes no jobs says why in its state message, not in its answer.
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        const QString why = state_message(http, uri);
        if (!why.isEmpty())
            refused.reason += QStringLiteral(" (%1)").arg(why);
    }
    if (status == IPP_STATUS_ERROR_NOT_AUTHENTICATED)
        refused.reason += QStringLiteral(" (the printer asks for a password, and Quizzora gives none)");
    return refused;
}
