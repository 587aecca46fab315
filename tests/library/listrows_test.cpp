// A list section read on demand against the same rows held in memory: what a
// filter and a sort show, and how much of the rows they read.
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/documents/CertificateListRows.h"

#include <QTest>

#include <algorithm>

namespace {
// Rows in memory handed out as a source would, counting what it hands out.
class CountingSource : public CertificateListSource
{
public:
    CountingSource(std::vector<CertificateListRow> rows, bool fields) : m_rows(std::move(rows)), m_fields(fields) {}
    Summary summary() override
    {
        Summary s;
        s.count = int(m_rows.size());
        for (const CertificateListRow &r : m_rows) {
            s.objek += r.objek;
            s.pph += r.pph;
        }
        return s;
    }
    std::vector<CertificateListRow> rows(int offset, int count) override
    {
        const int end = count < 0 ? int(m_rows.size()) : std::min(int(m_rows.size()), offset + count);
        handed += std::max(0, end - offset);
        return {m_rows.begin() + offset, m_rows.begin() + std::max(offset, end)};
    }
    bool readField(int field, FieldValues &v) override
    {
        if (!m_fields)
            return false;
        ++fieldReads;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const CertificateListRow &r = m_rows[i];
            if (field == ListField::Tanggal)
                v.days[i] = r.tanggal;
            else
                v.texts.set(int(i), field == ListField::Nama     ? r.nama
                                    : field == ListField::Alamat ? r.alamat
                                                                 : r.noBukti);
        }
        return true;
    }
    int handed = 0, fieldReads = 0;

private:
    std::vector<CertificateListRow> m_rows;
    bool m_fields;
};

// Names in mixed letter case and scripts, some equal but for case, numbered in order.
std::vector<CertificateListRow> fixture(int count)
{
    const QStringList names = {"andi", "ANDI", "Budi", "straße", "STRASSE", "Émile", "emile", "İlhan", "ılgaz",
                               QString::fromUtf8("\xF0\x90\x90\x80 deseret"),
                               QString::fromUtf8("\xF0\x90\x90\xA8 deseret"), QString::fromUtf8("\xEF\xBC\xA1 wide"),
                               QString::fromUtf8("\xF0\x9F\x98\x80"), "", "zed",
                               // A Kelvin sign folds to a plain k; names alike in their first eight letters;
                               // blanks only.
                               QString::fromUtf8("\xE2\x84\xAA"
                                                 "elvin"),
                               "PT Sumber Jaya Abadi", "pt sumber jaya abadi 2", "   ", "\t"};
    std::vector<CertificateListRow> rows;
    for (int i = 0; i < count; ++i) {
        CertificateListRow r;
        r.kdForm = "F1";
        r.noBukti = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
        r.nama = names.at((i * 7) % names.size()) + (i % 3 ? QString() : QStringLiteral(" %1").arg(i % 5));
        r.alamat = QStringLiteral("JL. %1").arg(i % 11 ? "Mawar" : "mawar");
        r.tanggal = i % 9 ? QDate(2007, 5, 1 + (i * 5) % 28) : QDate();
        r.objek = 1000 + i;
        r.pph = i;
        rows.push_back(r);
    }
    return rows;
}

CertificateListRows::Names names()
{
    CertificateListRows::Names n;
    n.date = "Dt";
    return n;
}

QStringList shown(const CertificateListRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.RecordCount(); ++i)
        out << rows.row(i).noBukti + '|' + rows.row(i).nama;
    return out;
}
} // namespace

class ListRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void aFirstFilterAndSortReadOnlyTheirFieldAndThePage()
    {
        CertificateListRows held(fixture(3000), names());
        auto source = std::make_shared<CountingSource>(fixture(3000), true);
        CertificateListRows lazy(source, names());
        QCOMPARE(lazy.RecordCount(), 3000);
        QCOMPARE(lazy.sumObjek(), held.sumObjek());
        for (CertificateListRows *r : {&held, &lazy}) {
            r->setFilter("NmWPdetails", "e");
            r->sort("ALMdetails", true);
        }
        QCOMPARE(lazy.page(0, 100).size(), size_t(100));
        QCOMPARE(source->fieldReads, 2);
        QVERIFY2(source->handed <= 256, qPrintable(QString::number(source->handed))); // one slice of the page's rows
        // A sort on the field the filter read reads nothing more of it.
        for (CertificateListRows *r : {&held, &lazy})
            r->sort("NmWPdetails", false);
        lazy.page(0, 100);
        QCOMPARE(source->fieldReads, 2);
        QCOMPARE(lazy.RecordCount(), held.RecordCount());
        // Every row, walked from the end; a long walk reads the rest at once.
        for (int i = lazy.RecordCount() - 1; i >= 0; --i)
            QCOMPARE(lazy.row(i).noBukti, held.row(i).noBukti);
        QCOMPARE(shown(lazy), shown(held));
        for (CertificateListRows *r : {&held, &lazy}) {
            r->clearFilter();
            r->sort("Dt", true);
        }
        QCOMPARE(shown(lazy), shown(held));
        lazy.resetOrder();
        held.resetOrder();
        QCOMPARE(shown(lazy), shown(held));
        QCOMPARE(lazy.row(0).noBukti, QStringLiteral("N00000"));
    }

    // A row asked for outside the list (filtered down meanwhile) is refused
    // in the program's words, held or read on demand.
    void aRowOutsideTheListIsRefusedInOurWords()
    {
        CertificateListRows held(fixture(40), names());
        CertificateListRows lazy(std::make_shared<CountingSource>(fixture(40), true), names());
        for (CertificateListRows *r : {&held, &lazy}) {
            r->setFilter("NmWPdetails", "zed");
            const int count = r->RecordCount();
            QVERIFY(count > 0 && count < 40);
            for (int index : {-1, count, 39}) {
                try {
                    r->row(index);
                    QFAIL(qPrintable(QStringLiteral("row %1 of %2 was handed out").arg(index).arg(count)));
                } catch (const LibraryError &e) {
                    QCOMPARE(e.description(), QStringLiteral("Baris %1 Tidak Ada Pada Daftar").arg(index + 1));
                }
            }
        }
    }

    void aSourceThatCannotReadAFieldApartIsReadWhole()
    {
        CertificateListRows held(fixture(600), names());
        auto source = std::make_shared<CountingSource>(fixture(600), false);
        CertificateListRows lazy(source, names());
        for (CertificateListRows *r : {&held, &lazy}) {
            r->setFilter("Dt", "/05/2007");
            r->sort("NoBukti", true);
        }
        QCOMPARE(shown(lazy), shown(held));
        QCOMPARE(source->handed, 600);
    }

    // Fields read apart from the rows (as UTF-8) are searched and sorted
    // exactly as the same rows held in memory: every text field, plain and
    // other scripts, keys that fold (a Kelvin sign, a dotted I), blanks.
    void fieldsReadApartSearchAndSortAsTheRowsInMemory()
    {
        const std::vector<CertificateListRow> rows = fixture(500);
        CertificateListRows held(rows, names());
        auto source = std::make_shared<CountingSource>(rows, true);
        CertificateListRows lazy(source, names());
        const QStringList keywords = {"e",
                                      "E",
                                      "KELVIN",
                                      "sumber jaya abadi",
                                      "SS",
                                      QString::fromUtf8("stra\xC3\x9F"
                                                        "e"),
                                      QString::fromUtf8("\xC4\xB0"),
                                      QString::fromUtf8("\xF0\x90\x90\x80"),
                                      "",
                                      "  ",
                                      "mawar",
                                      "n0001",
                                      "zz"};
        for (const char *field : {"NmWPdetails", "ALMdetails", "NoBukti"}) {
            for (const QString &k : keywords) {
                held.setFilter(field, k);
                lazy.setFilter(field, k);
                QCOMPARE(shown(lazy), shown(held));
            }
            for (const bool descending : {false, true}) {
                held.sort(field, descending);
                lazy.sort(field, descending);
                QCOMPARE(shown(lazy), shown(held));
            }
        }
        held.setFilter("NmWPdetails", "kelvin");
        QCOMPARE(held.RecordCount(), int(std::count_if(rows.begin(), rows.end(), [](const CertificateListRow &r) {
                     return r.nama.contains(QStringLiteral("kelvin"), Qt::CaseInsensitive);
                 })));
        QVERIFY(held.RecordCount() > 0);
        held.setFilter("NmWPdetails", "");
        QVERIFY(held.RecordCount() > 0);
        QCOMPARE(source->fieldReads, 3); // each field once
    }

    // Names sort without letter case exactly as QString::compare orders them.
    void namesSortAsTheComparisonWithoutCase()
    {
        std::vector<CertificateListRow> rows = fixture(300);
        std::vector<CertificateListRow> expected = rows;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const CertificateListRow &a, const CertificateListRow &b) {
                             return QString::compare(a.nama, b.nama, Qt::CaseInsensitive) > 0;
                         });
        CertificateListRows held(rows, names());
        held.sort("NmWPdetails", true);
        QStringList want;
        for (const CertificateListRow &r : expected)
            want << r.noBukti + '|' + r.nama;
        QCOMPARE(shown(held), want);
    }

    // Names alike in their first letters by the thousand (a firm's staff as
    // "PEGAWAI 1", "PEGAWAI 2", ...) sort as the comparison without letter case
    // orders them, whichever letter past the first eight or sixteen tells
    // them apart, a name that starts another before it; ties by the second
    // field, then in their starting order; in memory and read apart alike.
    void namesAlikeInTheirFirstLettersSortAsTheComparison()
    {
        const QStringList stems = {"PEGAWAI ",
                                   "pegawai",
                                   "PEGAWAI KANTOR PUSAT ",
                                   QString::fromUtf8("Pegawai Kantor Pusat \xC3\x89mile "),
                                   QString::fromUtf8("PEGAWAI KANTOR PUSAT \xF0\x90\x90\x80 "),
                                   "PEGAWAI KANTOR PUSAT"};
        std::vector<CertificateListRow> rows;
        for (int i = 0; i < 3000; ++i) {
            CertificateListRow r;
            r.kdForm = "F1";
            r.noBukti = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
            r.nama = stems.at(i % stems.size()) + (i % 4 ? QString::number((i * 7919) % 1000) : QString());
            r.alamat = QStringLiteral("JL. %1").arg(QLatin1Char(i % 3 ? 'b' : 'A'));
            rows.push_back(r);
        }
        for (const QString &then : {QString(), QStringLiteral("ALMdetails")}) {
            CertificateListRows::Names n = names();
            n.thenBy = then;
            CertificateListRows held(rows, n);
            CertificateListRows lazy(std::make_shared<CountingSource>(rows, true), n);
            for (const bool descending : {false, true, false}) {
                std::vector<CertificateListRow> want = rows;
                std::stable_sort(want.begin(), want.end(),
                                 [&](const CertificateListRow &a, const CertificateListRow &b) {
                                     int c = QString::compare(a.nama, b.nama, Qt::CaseInsensitive);
                                     if (descending)
                                         c = -c;
                                     if (c == 0 && !then.isEmpty())
                                         c = QString::compare(a.alamat, b.alamat, Qt::CaseInsensitive);
                                     return c < 0;
                                 });
                QStringList expected;
                for (const CertificateListRow &r : want)
                    expected << r.noBukti + '|' + r.nama;
                held.sort("NmWPdetails", descending);
                lazy.sort("NmWPdetails", descending);
                QCOMPARE(shown(held), expected);
                QCOMPARE(shown(lazy), expected);
            }
        }
    }

    // Sorts one after another on the same rows, each direction twice over:
    // every field in the order of its comparison, ties by the second field
    // (when the list has one) and then in their starting order.
    void sortsInEitherDirectionKeepTiesInOrder()
    {
        const std::vector<CertificateListRow> rows = fixture(400);
        auto cmp = [](const CertificateListRow &a, const CertificateListRow &b, const QString &f) {
            if (f == "Dt")
                return a.tanggal < b.tanggal ? -1 : (b.tanggal < a.tanggal ? 1 : 0);
            if (f == "NoBukti")
                return QString::compare(a.noBukti, b.noBukti, Qt::CaseSensitive);
            if (f == "NPWPdetails")
                return QString::compare(a.npwp, b.npwp, Qt::CaseSensitive);
            return QString::compare(f == "ALMdetails" ? a.alamat : a.nama, f == "ALMdetails" ? b.alamat : b.nama,
                                    Qt::CaseInsensitive);
        };
        for (const QString &then : {QString(), QStringLiteral("NmWPdetails")}) {
            CertificateListRows::Names n = names();
            n.thenBy = then;
            CertificateListRows held(rows, n);
            for (const char *f : {"ALMdetails", "Dt", "NmWPdetails", "NPWPdetails", "NoBukti", "ALMdetails", "Dt"})
                for (const bool descending : {true, false, true}) {
                    std::vector<CertificateListRow> want = rows;
                    std::stable_sort(want.begin(), want.end(),
                                     [&](const CertificateListRow &a, const CertificateListRow &b) {
                                         int c = cmp(a, b, QString::fromLatin1(f));
                                         if (descending)
                                             c = -c;
                                         if (c == 0 && !then.isEmpty() && then != QLatin1String(f))
                                             c = cmp(a, b, then);
                                         return c < 0;
                                     });
                    held.sort(QString::fromLatin1(f), descending);
                    QStringList expected;
                    for (const CertificateListRow &r : want)
                        expected << r.noBukti + '|' + r.nama;
                    QCOMPARE(shown(held), expected);
                }
        }
    }
};

ZZ_TEST(ListRowsTest)
#include "listrows_test.moc"
