// Stored payments read on demand: a filter or a sort reads one field of every
// payment apart from the rows and must give each payment its own value,
// wherever the section's rowids lie among other rows and in whatever order the
// engine hands them out; a payment stored after the list opened stays out.
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/cDataGateway.h"
#include "library/documents/StoredPayments.h"

#include <QTest>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

CertificateListRows::Names names()
{
    CertificateListRows::Names n;
    n.npwp = QStringLiteral("NPWPLT");
    n.alamat = QStringLiteral("ALMLT");
    n.nama = QStringLiteral("NMWPLT");
    n.noBukti = QStringLiteral("NTPP");
    n.date = QStringLiteral("TGL_PUNGUT");
    n.sortedBy = n.npwp;
    return n;
}

void store(cDataGateway &gw, qint64 rowid, const QString &kdForm, int seq, int i)
{
    gw.ExecSQL(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (rowid, NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWPLT, NMWPLT, ALMLT,"
                       " TGL_PUNGUT, JMLBRUTO, PPH) VALUES (?, ?, ?, '10', 5, 2007, 0, ?, '112', '', ?, ?, ?, ?, ?,"
                       " 1000, 25)"),
        {rowid, Npwp, kdForm, QStringLiteral("%1").arg(1000000000000000LL + i), seq,
         QStringLiteral("%1").arg(100000000000000LL + (i * 7) % 23), QStringLiteral("Importir %1").arg(i),
         QStringLiteral("Jl. %1").arg(i % 5), QDate(2007, 5, 1 + (i * 11) % 28).toString(Qt::ISODate)});
}

// Every row shown as its number and the fields read apart.
QStringList shown(const CertificateListRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const CertificateListRow &r = rows.row(i);
        out << r.noBukti + '|' + r.nama + '|' + r.tanggal.toString(Qt::ISODate);
    }
    return out;
}

std::shared_ptr<StoredPayments> source()
{
    return std::make_shared<StoredPayments>(Npwp, QStringLiteral("PPh22Impor"), 5, 2007, 0, QString(),
                                            QStringLiteral("NPWPLT, SEQ"), 0, 0);
}
} // namespace

class StoredPaymentsTest : public QObject
{
    Q_OBJECT
private slots:
    void fieldsReadApartBelongToTheirRows_data()
    {
        QTest::addColumn<int>("gap");       // rowids between two of the section's payments
        QTest::addColumn<bool>("reversed"); // sequence numbers against the rowids' order
        QTest::newRow("rowids together") << 1 << false;
        QTest::newRow("rowids together, numbered backwards") << 1 << true;
        QTest::newRow("rowids far apart") << 37 << false;
        QTest::newRow("rowids far apart, numbered backwards") << 37 << true;
    }

    void fieldsReadApartBelongToTheirRows()
    {
        QFETCH(int, gap);
        QFETCH(bool, reversed);
        TestDb db;
        cDataGateway gw;
        const int count = 40;
        for (int i = 0; i < count; ++i) {
            const qint64 rowid = 5000 + qint64(i) * gap;
            store(gw, rowid, QStringLiteral("PPh22Impor"), reversed ? count - i : i + 1, i);
            if (gap > 1) // another form's payment among them
                store(gw, rowid + 1, QStringLiteral("PPh22ImporDbyrSdr"), i + 1, 100 + i);
        }
        auto whole = source();
        whole->summary();
        CertificateListRows held(whole->every(), names());
        auto lazySource = source();
        auto lazy = StoredPayments::section(lazySource, names());
        auto before = StoredPayments::section(source(), names()); // opened before one more is stored
        QCOMPARE(lazy->RecordCount(), count);
        store(gw, 9000000, QStringLiteral("PPh22Impor"), count + 1, 99);

        for (CertificateListRows *r : {&held, lazy.get()})
            r->setFilter(QStringLiteral("NMWPLT"), QStringLiteral("importir 1"));
        QCOMPARE(shown(*lazy), shown(held));
        QCOMPARE(lazy->RecordCount(), 11); // 1 and 10 to 19
        for (const char *field : {"NMWPLT", "TGL_PUNGUT", "NPWPLT"})
            for (const bool descending : {true, false}) {
                for (CertificateListRows *r : {&held, lazy.get()})
                    r->sort(QString::fromLatin1(field), descending);
                QCOMPARE(shown(*lazy), shown(held));
            }
        for (CertificateListRows *r : {&held, lazy.get()}) {
            r->clearFilter();
            r->sort(QStringLiteral("TGL_PUNGUT"), false);
        }
        QCOMPARE(shown(*lazy), shown(held));
        // Each name with its own number.
        for (int i = 0; i < lazy->RecordCount(); ++i) {
            const CertificateListRow &r = lazy->row(i);
            QCOMPARE(r.nama, QStringLiteral("Importir %1").arg(r.noBukti.toLongLong() - 1000000000000000LL));
        }

        before->setFilter(QStringLiteral("NMWPLT"), QStringLiteral("importir 99"));
        QCOMPARE(before->RecordCount(), 0);
        before->sort(QStringLiteral("NMWPLT"), true);
        QCOMPARE(before->RecordCount(), 0);
    }
};

ZZ_TEST(StoredPaymentsTest)
#include "storedpayments_test.moc"
