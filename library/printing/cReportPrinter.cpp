#include "library/printing/cReportPrinter.h"

#include "library/core/LibraryCallLog.h"
#include "library/core/LibraryError.h"
#include "library/documents/ReturnFamily.h"
#include "library/printing/PrintSource.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

#include <QTextDocument>
#include <QTextOption>

namespace {
std::shared_ptr<ReportSink> &installed()
{
    static std::shared_ptr<ReportSink> s;
    return s;
}

ReportRequest request(const QString &npwp, const QString &kdForm, int masa, int tahun, const QString &noBukti,
                      int pembetulan, const QString &keterangan)
{
    ReportRequest r;
    r.npwp = npwp.trimmed();
    r.kdForm = kdForm.trimmed();
    r.masa = masa;
    r.tahun = tahun;
    r.noBukti = noBukti.trimmed().isEmpty() ? QStringLiteral("-") : noBukti.trimmed();
    r.pembetulan = pembetulan;
    r.keterangan = keterangan;
    return r;
}

// The title of a job: for a report that is no form, its caption names it.
QString titleOf(const PrintJob &job, const ReportRequest &r)
{
    if (!ReportHtml::formNumber(r.kdForm).isEmpty())
        return cReportPrinter::title(r);
    return cReportPrinter::title(r, job.caption());
}

ReportSink &requireSink()
{
    if (!installed())
        throw LibraryError(QStringLiteral("Printer tidak tersedia"));
    return *installed();
}
} // namespace

void ReportSink::printJob(const PrintJob &job, const QString &title)
{
    const auto doc = job.document();
    print(*doc, title);
}

void ReportSink::previewJob(const PrintJob &job, const QString &title)
{
    const auto doc = job.document();
    preview(*doc, title);
}

void cReportPrinter::setSink(std::shared_ptr<ReportSink> sink)
{
    installed() = std::move(sink);
}

std::shared_ptr<ReportSink> cReportPrinter::sink()
{
    return installed();
}

PrintBatch::PrintBatch(const QString &fileName) : m_sink(installed())
{
    if (m_sink)
        m_sink->beginBatch(fileName);
}

void PrintBatch::finish()
{
    if (m_sink)
        m_sink->finishBatch();
}

void PrintBatch::failWith(const LibraryError &error)
{
    try {
        finish();
    } catch (const LibraryError &e) {
        throw LibraryError(error.description() + QStringLiteral("\r\n") + e.description(), error.number());
    }
    throw error;
}

PrintBatch::~PrintBatch()
{
    if (m_sink)
        m_sink->endBatch();
}

QString cReportPrinter::html(const ReportRequest &r)
{
    if (const ReportLayouts::TableLayout table = ReportLayouts::findTable(r.kdForm))
        return table(r).html();
    const ReportLayouts::Layout layout = ReportLayouts::find(r.kdForm);
    if (!layout)
        throw LibraryError(QStringLiteral("Laporan %1 tidak tersedia").arg(r.kdForm));
    return layout(r);
}

std::unique_ptr<QTextDocument> cReportPrinter::document(const ReportRequest &r)
{
    auto doc = std::make_unique<QTextDocument>();
    // A narrow column breaks its text between words, never inside a word.
    QTextOption wrap = doc->defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(wrap);
    doc->setHtml(html(r));
    doc->setMetaInformation(QTextDocument::DocumentTitle, title(r, PrintJobs::firstHeading(*doc)));
    return doc;
}

QString cReportPrinter::title(const ReportRequest &r, const QString &caption)
{
    const QString number = ReportHtml::formNumber(r.kdForm);
    QString t = (number.isEmpty() ? (caption.isEmpty() ? r.kdForm : caption) : number) +
                QStringLiteral(" %1/%2").arg(r.masa, 2, 10, QLatin1Char('0')).arg(r.tahun);
    if (r.noBukti != QLatin1String("-"))
        t += QLatin1Char(' ') + r.noBukti;
    return t;
}

std::unique_ptr<PrintJob> cReportPrinter::job(const ReportRequest &r)
{
    std::unique_ptr<PrintJob> j;
    if (const ReportLayouts::TableLayout layout = ReportLayouts::findTable(r.kdForm))
        j = std::make_unique<TableReport>(layout(r));
    else
        j = std::make_unique<DocumentJob>(
            document(r), ReportLayouts::oneSheet(r.kdForm) ? DocumentJob::Sheets::One : DocumentJob::Sheets::AsNeeded);
    j->setFileName(fileName(r));
    return j;
}

bool cReportPrinter::renderPdf(const ReportRequest &r, const QString &fileName)
{
    const auto j = job(r);
    return PrintJobs::writePdf(*j, fileName, titleOf(*j, r));
}

namespace {
QString familyWord(const QString &kdJenisPajak)
{
    const ReturnFamily *f = ReturnFamily::byKdJenisPajak(kdJenisPajak);
    return f ? QStringLiteral("PPh%1").arg(f->pasal) : QString();
}

QString periodWords(int masa, int tahun, int pembetulan)
{
    QString words = QStringLiteral("%1-%2").arg(masa, 2, 10, QLatin1Char('0')).arg(tahun);
    if (pembetulan > 0)
        words += QStringLiteral(" Pembetulan %1").arg(pembetulan);
    return words;
}

// A file name of the words: letters, digits, blanks and ( ) . _ - only, so
// that a number or a description never names a folder of its own nor leaves
// the one chosen.
QString fileNameOf(const QStringList &words)
{
    QString name;
    for (const QString &w : words) {
        QString word;
        for (const QChar c : w.simplified())
            word += c.isLetterOrNumber() || QStringLiteral(" ()._-").contains(c) ? c : QLatin1Char('-');
        while (word.startsWith(QLatin1Char('.')) || word.startsWith(QLatin1Char('-')))
            word.remove(0, 1);
        if (!word.isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return name.left(150).trimmed() + QStringLiteral(".pdf");
}
} // namespace

QString cReportPrinter::fileName(const ReportRequest &r)
{
    QString family;
    for (const PrintSource &s : PrintSources::all())
        if (s.kdForm == r.kdForm) {
            family = familyWord(s.kdJenisPajak);
            break;
        }
    return fileNameOf({family, r.kdForm, r.noBukti == QLatin1String("-") ? QString() : r.noBukti, r.keterangan,
                       periodWords(r.masa, r.tahun, r.pembetulan)});
}

QString cReportPrinter::batchFileName(const QString &kdJenisPajak, int masa, int tahun, int pembetulan)
{
    return fileNameOf({familyWord(kdJenisPajak), periodWords(masa, tahun, pembetulan)});
}

void cReportPrinter::PrintReport(const QString &npwp, const QString &kdForm, int masa, int tahun,
                                 const QString &noBukti, int pembetulan, const QString &keterangan)
{
    LibraryCallLog::note("cReportPrinter", "PrintReport", {npwp, kdForm, masa, tahun, noBukti, pembetulan, keterangan});
    ReportSink &s = requireSink();
    const ReportRequest r = request(npwp, kdForm, masa, tahun, noBukti, pembetulan, keterangan);
    const auto j = job(r);
    s.printJob(*j, titleOf(*j, r));
}

void cReportPrinter::PreviewReport(const QString &npwp, const QString &kdForm, int masa, int tahun,
                                   const QString &noBukti, int pembetulan, const QString &keterangan, bool showModal,
                                   int mode)
{
    LibraryCallLog::note("cReportPrinter", "PreviewReport",
                         {npwp, kdForm, masa, tahun, noBukti, pembetulan, keterangan, showModal, mode});
    ReportSink &s = requireSink();
    const ReportRequest r = request(npwp, kdForm, masa, tahun, noBukti, pembetulan, keterangan);
    const auto j = job(r);
    s.previewJob(*j, titleOf(*j, r));
}
