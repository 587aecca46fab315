// A period's revisions: an older one stays as it was filed, and the copy into
// the next revision takes the stored documents, never a draft.
#include "tests/library/Taxpayer.h"
#include "tests/support/Drafts.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/PaymentRecord.h"
#include "library/documents/ReturnClasses.h"
#include "library/documents/ReturnFamily.h"
#include "library/exchange/ImportRecordFill.h"
#include "library/payments/cPBK.h"
#include "library/pph22/ImportPayment.h"
#include "library/pph22/MigasPayment.h"
#include "library/pph22/cD113202.h"
#include "library/pph4/cF113309.h"
#include "library/selfpaid/SelfPaidPayment.h"
#include "library/selfpaid/cDWklDagang.h"

#include <QTest>

using namespace Taxpayer;

namespace {
const QString Superseded =
    QStringLiteral("SPT Pembetulan Ke-0 Telah Digantikan Pembetulan Ke-1, Data Tidak Dapat Disimpan");

// The first amount cell of the return, the one the test types into.
QString amountCell(const ReturnRecord &r)
{
    for (const ReturnCell &c : r.form().cells)
        if (c.type == ReturnCell::Amount)
            return c.column;
    return QString();
}

// A certificate of any form through the record's own life cycle.
class Certificate : public CertificateRecord
{
public:
    using CertificateRecord::CertificateRecord;
    void Recalc(int) override {}

    void draft() { draftOf(*this); }
    // Stored through the form's own record (its computation and rules), with a
    // counterparty and a taxed row.
    void store(const QString &noBukti)
    {
        std::unique_ptr<CertificateRecord> own = ImportRecordFill::recordOf(form().kdForm);
        CertificateRecord &r = own ? *own : *this;
        draftOf(r);
        r.OpenNew(Npwp, 5, 2007, form().draftNumber, 0);
        r.InitNew();
        r.set(QStringLiteral("NOBUKTI"), noBukti);
        if (!r.form().rules.isEmpty()) {
            if (r.form().find(QStringLiteral("Dtp")))
                r.set(QStringLiteral("Dtp"), QDate(2007, 5, 10));
            ValidCertificate::fill(r);
        }
        r.SaveRecord();
    }

private:
    static void draftOf(CertificateRecord &r)
    {
        const CertificateForm &f = r.form();
        const FieldDef *kind = f.kindField.isEmpty() ? nullptr : f.find(f.kindField);
        r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, f.draftNumber, 0, QStringLiteral("JL. MERDEKA 1"),
                 kind ? int(kind->min) : 0, QDate(2007, 5, 3));
    }
};

// A payment form's draft, as its window starts one.
class Payment : public PaymentRecord
{
public:
    using PaymentRecord::PaymentRecord;
    void draft() { addDraft(keyOf(Npwp, 5, 2007, Draft, 0), QString(), {}); }
};

QList<const PaymentForm *> paymentFormsOf(int pasal)
{
    using K = SelfPaidPayment::Kind;
    QList<const PaymentForm *> all = {&MigasPayment::formOf(0), &MigasPayment::formOf(1), &ImportPayment::collected(),
                                      &ImportPayment::selfPaid()};
    for (K k : {K::Rent, K::Construction, K::Shipping, K::TradeOffice})
        all << &SelfPaidPayment::formOf(k);
    QList<const PaymentForm *> out;
    for (const PaymentForm *f : all)
        if (f->pasal == pasal)
            out << f;
    return out;
}

int rowsOf(const ReturnFamily &f, int revision)
{
    int n = 0;
    for (const DocumentTable &t : DocumentCatalog::tables())
        n += DocumentCatalog::countRows(t, Npwp, f.kdJenisPajak, 5, 2007, revision);
    return n;
}
} // namespace

class RevisionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        profile();
    }
    void cleanup() { m_db.reset(); }

    void families_data()
    {
        QTest::addColumn<int>("pasal");
        for (const ReturnFamily &f : ReturnFamily::all())
            QTest::newRow(qPrintable(f.kdForm)) << f.pasal;
    }

    // A certificate stored before its form's rules (a prize taxed above its
    // gross, without its kind) is copied into the next revision as it is,
    // under the same NPWP and under the one a move to another office gave;
    // it opens there, and only saving it again refuses it.
    void aCertificateStoredBeforeItsRulesTravelsAsItIs()
    {
        const ReturnFamily &f = *ReturnFamily::byPasal(4);
        createReturn(f);
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO F113309 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                           " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, NmWPLT, ALMLT, Dtp, B13, B15,"
                           " JmlB5) VALUES (?, 'F113309', '02', 5, 2007, 0, 'OLD-1', '113', 'BUDI',"
                           " 'JL. MAWAR 2', '2007-05-10', 1000, 5000, 5000)"),
            {Npwp});
        const QString moved = QStringLiteral("092542943408000");
        ReturnCalls::copy(4, QString(), Npwp, 5, 2007, 0);
        DocumentCatalog::copyRevision(Npwp, moved, f.kdJenisPajak, 5, 2007, 1);
        for (const auto &[npwp, revision] : {std::pair{Npwp, 1}, std::pair{moved, 2}}) {
            cF113309 r;
            r.OpenRecord(npwp, 5, 2007, QStringLiteral("OLD-1"), revision);
            QCOMPARE(r.GetB15().toLongLong(), 5000);
            try {
                r.SaveRecord();
                QFAIL("saved again as it was");
            } catch (const LibraryError &e) {
                QCOMPARE(e.description(), cF113309::noKind());
            }
        }
    }

    // Revision 0 of a period that has a revision 1 refuses a save with the
    // message every document of that revision gives, and keeps its cells;
    // revision 1 saves.
    void anOlderReturnStaysAsFiled_data() { families_data(); }
    void anOlderReturnStaysAsFiled()
    {
        QFETCH(int, pasal);
        const ReturnFamily &f = *ReturnFamily::byPasal(pasal);
        createReturn(f);
        ReturnCalls::copy(pasal, QString(), Npwp, 5, 2007, 0);

        std::unique_ptr<ReturnRecord> old = ReturnClasses::open(f.kdForm, Npwp, 5, 2007, 0);
        const QString cell = amountCell(*old);
        QVERIFY(!cell.isEmpty());
        const qint64 filed = old->amount(cell);
        old->set(cell, filed + 1000);
        try {
            old->SaveRecord();
            QFAIL("an older revision was saved");
        } catch (const LibraryError &e) {
            QCOMPARE(e.description(), Superseded);
        }
        QCOMPARE(ReturnClasses::open(f.kdForm, Npwp, 5, 2007, 0)->amount(cell), filed);
        // Recomputing it and saving, as a store of certificates does, is refused alike.
        old->Recalc(1);
        QVERIFY_THROWS_EXCEPTION(LibraryError, old->SaveRecord());

        std::unique_ptr<ReturnRecord> latest = ReturnClasses::open(f.kdForm, Npwp, 5, 2007, 1);
        latest->set(cell, filed + 1000);
        latest->SaveRecord();
        QCOMPARE(ReturnClasses::open(f.kdForm, Npwp, 5, 2007, 1)->amount(cell), filed + 1000);
    }

    // Every family's draft rows an earlier version left in the file (a
    // certificate of each form, the Pasal 24 row, each payment form, the PBK)
    // stay in the revision they were left in; the stored certificates and the
    // lists' headers kept under "-" go along.
    void aCopyTakesTheStoredDocumentsOnly_data() { families_data(); }
    void aCopyTakesTheStoredDocumentsOnly()
    {
        QFETCH(int, pasal);
        const ReturnFamily &f = *ReturnFamily::byPasal(pasal);
        createReturn(f);
        QStringList stored;
        int n = 0;
        for (const CertificateForm *form : CertificateTables::family(pasal) + CertificateTables::listedBeside(pasal)) {
            Certificate c(*form);
            const QString no =
                form->table == QLatin1String("PPH24") ? QString::number(++n) : QStringLiteral("BP-%1").arg(++n);
            c.store(no);
            c.draft();
            Drafts::leaveBehind(*form, Npwp, 5, 2007, 0);
            stored << form->table + QLatin1Char('|') + no;
        }
        for (const PaymentForm *form : paymentFormsOf(pasal)) {
            Payment(*form).draft();
            Drafts::leaveBehind(*form, Npwp, 5, 2007, 0);
        }
        cPBK().AddNew(pasal, cPBK::Draft, 5, 2007);
        Drafts::leaveBehindPbk(Npwp, pasal, 5, 2007, 0);
        if (pasal == 22)
            cD113202::post(Npwp, 5, 2007, 0, QStringLiteral("PREMIUM"));
        if (pasal == 15) {
            cDWklDagang list;
            list.OpenRecord(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
            list.LetTglSetor(QDate(2007, 6, 10));
            list.LetTglLapor(QDate(2007, 6, 20));
            list.SaveRecord();
        }
        const int drafts = int(CertificateTables::family(pasal).size() + CertificateTables::listedBeside(pasal).size() +
                               paymentFormsOf(pasal).size()) +
                           1;
        const int before = rowsOf(f, 0);

        ReturnCalls::copy(pasal, QString(), Npwp, 5, 2007, 0);
        QCOMPARE(rowsOf(f, 0), before);
        QCOMPARE(rowsOf(f, 1), before - drafts);
        for (const QString &s : stored) {
            const QStringList p = s.split(QLatin1Char('|'));
            QVERIFY2(
                count(
                    QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE KD_PEMBETULAN_KE = 1 AND NOBUKTI = ?").arg(p[0]),
                    {p[1]}) == 1,
                qPrintable(s));
        }
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DATPBK WHERE KD_PEMBETULAN_KE = 1")), 0);
        if (pasal == 22)
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1"
                                          " AND KD_FORM = 'D113202'")),
                     1);
        if (pasal == 15)
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_PEMBETULAN_KE = 1"
                                          " AND KD_FORM = 'DWklDagang' AND TGL_SETOR IS NOT NULL")),
                     1);
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(RevisionsTest)

#include "revisions_test.moc"
