#pragma once
#include "library/core/StoredValue.h"
#include "library/documents/CertificateLines.h"
#include "library/printing/ReturnReportFile.h"
#include "library/printing/ReturnReporting.h"

#include <functional>
#include <memory>

class ReturnRecord;

// A family's part in the report to the tax office as a table: the codes of
// its return, the cells of its "#SPT" record, its certificate lines and the
// hooks where it differs. It writes the file of a return already opened;
// ReturnReportFamily below adds the return class and opens it.
struct ReportFamilyTable
{
    // A cell of the return's "#SPT" record and how it is written.
    struct Cell
    {
        enum Kind { Amount, Rate, Text };
        QString column;
        Kind kind = Amount;
    };
    // The cells of `columns`, all of one kind.
    static QList<Cell> cells(Cell::Kind kind, const QStringList &columns);
    // Appends lines of the period and revision to `out`; returns how many.
    using Lines = std::function<int(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)>;

    ReportFamilyTable(const QString &kdForm, const QString &kdJenisPajak, const QString &signerColumn,
                      const QString &titleColumn, int pasal)
        : kdForm(kdForm), kdJenisPajak(kdJenisPajak), signerColumn(signerColumn), titleColumn(titleColumn), pasal(pasal)
    {
    }

    QString kdForm, kdJenisPajak;
    QString signerColumn, titleColumn; // the family's signer in PROFILE
    int pasal = 0;                     // the article of its SSP and PBK
    // The columns of the return's payment and report dates.
    struct Dates
    {
        QString tglSetor = QStringLiteral("TGL_SETOR"), tglLapor = QStringLiteral("TGL_LAPOR");
    } dates;
    // "#SPT": the ten leading columns' names, then the family's cells.
    QStringList sptLeading = ReturnReportFile::leadingColumns();
    QList<Cell> sptCells;
    // "#BP": its headers (`withReturn` false for a taxpayer without a return)
    // and the lines of each certificate form.
    std::function<QStringList(bool withReturn)> certificateHeaders;
    const QList<CertificateLine> &(*certificateLines)() = nullptr;
    // The certificate lines in the family's own order (an attachment right
    // after its certificate); empty: each form's lines in turn.
    Lines certificates;
    // The lines after the certificates: payments the taxpayer reports itself.
    Lines payments;
    // The payments the return takes beside the SSP list (the self-paid ones,
    // the trade office's), of the period and revision; empty: none.
    std::function<QList<PaidBeside>(const QString &npwp, int masa, int tahun, int pembetulan)> paymentsBeside;
    // Sections after "#SSPPBK".
    std::function<QList<ReturnReportFile::Section>(const QString &npwp, int masa, int tahun, int pembetulan)>
        moreSections;
    // Whether the request's taxpayer has a return to report; empty: always.
    // Without one the file has no record under "#SPT", status and tax due 0,
    // no dates, and S the plain SSP of the article.
    std::function<bool(const LaporRequest &)> withReturn;
    // The collector kind written is the request's, not the profile's.
    bool requestJenisWP = false;

    // The payments held against the opened return `r` in the period ("05",
    // "2007"): what the report window's check and the report file read.
    ReportPayments heldPayments(const ReturnRecord &r, const QString &npwp, const QString &masa,
                                const QString &tahun) const;
    // The "#BP" lines: the certificates, then the payments.
    int appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan) const;
    // The file of `r`, opened (or not, see withReturn) for the request.
    void write(const ReturnRecord &r, bool opened, const LaporRequest &q, const ReportBytes &out) const;

    QStringList sptColumns() const;
    QStringList sptFields(const ReturnRecord &r) const;
};

// A family's table over its return class R: how the return opens, its tax due
// and its nil test. What reporting() and amounts() make refers to the table,
// which therefore lives as long as the program (FamilyReporting below).
template <class R> struct ReturnReportFamily : ReportFamilyTable
{
    using ReportFamilyTable::ReportFamilyTable;

    // Opens the stored return of the period and revision; the pattern then
    // recomputes it and sets its attachments as its window shows them
    // (certificates typed after the last save count), nothing saved. Empty:
    // R's OpenRecord by the period and revision, or by the whole key with the
    // table's codes.
    std::function<void(R &, const QString &npwp, int masa, int tahun, int pembetulan)> open;
    // The tax due D of the opened return, never below 0 with `dueNotBelowZero`.
    std::function<qint64(const R &)> taxDue;
    bool dueNotBelowZero = false;
    // What is paid beside the return into its tax due, read once as it opens
    // for its amounts; a return with any is never nil.
    std::function<qint64(const R &)> paidBeside;
    // The nil test: lines 1 to `nilLines` of the return all 0.
    int nilLines = 0;

    std::unique_ptr<ReturnAmountsBranch> amounts() const { return std::make_unique<Amounts>(*this); }

    void reportFile(const LaporRequest &q, const ReportBytes &out) const
    {
        R r;
        const bool opened = !withReturn || withReturn(q);
        if (opened)
            openAndRecalc(r, q.npwp, q.masa.trimmed().toInt(), q.tahun.trimmed().toInt(), q.pembetulan);
        write(r, opened, q, out);
    }

    ReturnReporting reporting() const
    {
        ReturnReporting rep;
        rep.kdForm = kdForm;
        rep.amounts = [this] { return amounts(); };
        rep.reportFile = [this](const LaporRequest &q, const ReportBytes &out) { reportFile(q, out); };
        rep.certificates = [this](QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan) {
            return appendCertificates(out, npwp, masa, tahun, pembetulan);
        };
        return rep;
    }

private:
    void openAndRecalc(R &r, const QString &npwp, int masa, int tahun, int pembetulan) const
    {
        if (open)
            open(r, npwp, masa, tahun, pembetulan);
        else if constexpr (requires { r.OpenRecord(npwp, qint16(masa), qint16(tahun), qint16(pembetulan)); })
            r.OpenRecord(npwp, qint16(masa), qint16(tahun), qint16(pembetulan));
        else if constexpr (requires {
                               r.OpenRecord(npwp, kdForm, kdForm, qint16(masa), qint16(tahun), qint16(pembetulan),
                                            kdForm, kdJenisPajak);
                           })
            r.OpenRecord(npwp, kdForm, QStringLiteral("01"), qint16(masa), qint16(tahun), qint16(pembetulan),
                         QStringLiteral("-"), kdJenisPajak);
        // Never a return written out with its cells empty.
        r.requireOwnRow();
        r.Recalc(1);
        r.openAttachments();
    }

    class Amounts : public ReturnAmountsBranch
    {
    public:
        explicit Amounts(const ReturnReportFamily &family) : m_family(family) {}
        void open(const QString &npwp, int masa, int tahun, int pembetulan) override
        {
            m_family.openAndRecalc(m_return, npwp, masa, tahun, pembetulan);
            m_beside = m_family.paidBeside ? m_family.paidBeside(m_return) : 0;
        }
        qint64 taxDue() override
        {
            const qint64 x =
                StoredValue::add(m_family.taxDue(m_return), m_beside, m_return.sumName(QStringLiteral("PPh terutang")));
            return m_family.dueNotBelowZero && x < 0 ? 0 : x;
        }
        bool nilLines() override
        {
            for (int line = 1; line <= m_family.nilLines; ++line)
                if (m_return.GetNilaiBaris(line) != 0)
                    return false;
            return m_beside == 0;
        }
        qint64 ssp(const QString &npwp, const QString &masa, const QString &tahun) override
        {
            return m_family.heldPayments(m_return, npwp, masa, tahun).ssp();
        }
        qint64 pbk(const QString &npwp, int masa, int tahun) override
        {
            return m_return.GetJumlahPBK(npwp, m_family.pasal, masa, tahun);
        }

    private:
        const ReturnReportFamily &m_family;
        R m_return;
        qint64 m_beside = 0;
    };
};

// What a family hands out (FamilyReporting<Pph4Reporting, cF113204>): its part
// in the report to the tax office and its return's amounts, both from the one
// table that Family::table() states, made once.
template <class Family, class R> struct FamilyReporting
{
    static const ReturnReportFamily<R> &family()
    {
        static const ReturnReportFamily<R> table = [] {
            ReturnReportFamily<R> t = Family::table();
            t.certificateLines = &Family::certificateLines;
            if constexpr (requires { Family::certificateHeaders(true); })
                t.certificateHeaders = &Family::certificateHeaders;
            else
                t.certificateHeaders = [](bool) { return Family::certificateHeaders(); };
            return t;
        }();
        return table;
    }
    static ReturnReporting reporting() { return family().reporting(); }
    static std::unique_ptr<ReturnAmountsBranch> amounts() { return family().amounts(); }
};
