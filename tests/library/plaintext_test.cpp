// No text holding a control character reaches the database through the
// library: every cell of every certificate form, and every other record that
// keeps a person's text, refuses one naming its field, and nothing is stored.
#include "tests/library/Taxpayer.h"
#include "tests/support/Refusal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/cDataGateway.h"
#include "library/core/cUserAdmin.h"
#include "library/counterparties/KomoditiMigas.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/ReturnClasses.h"
#include "library/payments/cPBK.h"
#include "library/pph21/cF113301.h"
#include "library/pph4/cF113311.h"
#include "library/profile/ProfileStore.h"
#include "library/selfpaid/cFSewaTnhBgn.h"

#include <QTest>
#include <functional>

namespace {
// C0 (NUL, the tab, the line breaks, the last of them), DEL and C1.
const char16_t Controls[] = {0x00, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x80, 0x85, 0x9F};

// The control character stands between ordinary letters, so trimming the ends of the text could
// not take it out. A QString keeps its own length, so code 0 does not cut the text short:
// holding(0) is six characters long, like the others. The start "PT A" is what the LIKE 'PT A%'
// counts further down look for.
QString holding(char16_t c)
{
    return QStringLiteral("PT A") + QChar(c) + QStringLiteral("B");
}

// Opens a gateway for this one query, so it can be called before and after the work under test and
// reads the tables anew each time. The statements passed in are COUNT(*) queries, which give one
// row even for an empty table.
qint64 count(const QString &sql)
{
    return cDataGateway().Scalar(sql).toLongLong();
}
} // namespace

// The first test puts texts straight to Fields::accept and PlainText::require, with no database
// set up. The second goes through the records' own setters and save methods on a filled database,
// to show that they reach the same check and leave the tables as they were.
class PlainTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Every text cell of every form, its attachments and what is listed
    // beside it refuses each kind of control character, naming the cell; the
    // same text without it is taken as it is.
    void everyTextCellRefusesControls()
    {
        // Counts the cells really tried. Without it the test would pass just as well if the form
        // tables came back empty.
        int cells = 0;
        for (const ReturnFamily &family : ReturnFamily::all()) {
            QList<const CertificateForm *> forms = CertificateTables::family(family.pasal);
            // Forms listed beside the family's own and attachments are appended to the same list,
            // so one loop puts their cells through the same check.
            forms << CertificateTables::listedBeside(family.pasal) << CertificateTables::attachments(family.pasal);
            for (const CertificateForm *form : forms)
                for (const FieldDef &f : form->fields) {
                    // Numbers, dates and other kinds are passed over, and so are text cells with a
                    // max below 4, as the sample text would not suit them.
                    if (f.kind != FieldKind::Text || f.max < 4)
                        continue;
                    ++cells;
                    // The same letters without the control character must come back unchanged.
                    // This shows that the refusals below are due to the character and not to the
                    // letters around it.
                    QCOMPARE(Fields::accept(f, QStringLiteral("PT AB")).toString(), QStringLiteral("PT AB"));
                    for (const char16_t c : Controls) {
                        const QString why = refusalOf([&] { Fields::accept(f, holding(c)); });
                        // Compares the start of the message up to the bracket, because what
                        // follows depends on the character: "Tab" for one, "Kode 0" for another.
                        // On failure the form's code is printed in front, since the same cell name
                        // may occur on several forms.
                        QVERIFY2(
                            why.startsWith(QStringLiteral("Nilai %1 ditolak: berisi karakter kontrol (").arg(f.name)),
                            qPrintable(form->kdForm + QLatin1Char(' ') + why));
                    }
                }
        }
        // At least 61 cells must have been tried, which with nine control characters makes 549
        // refusals or more. The number found is printed if it falls short.
        QVERIFY2(cells > 60, qPrintable(QString::number(cells)));
        // Here the whole message is fixed, bracket included: a tab is given by its name.
        QCOMPARE(refusalOf([] { PlainText::require(QVariant(holding(u'\t')), QStringLiteral("X")); }),
                 QStringLiteral("Nilai X ditolak: berisi karakter kontrol (Tab)"));
        // A character without a name is given by its code, and NUL must be caught like the rest
        // rather than end the text.
        QCOMPARE(refusalOf([] { PlainText::require(QVariant(holding(0)), QStringLiteral("X")); }),
                 QStringLiteral("Nilai X ditolak: berisi karakter kontrol (Kode 0)"));
    }

    // Each record that keeps a person's text refuses a tab in it before
    // anything is stored, naming the field.
    void eachRecordRefusesBeforeStoring_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored"); // counts what would have been stored
        // The test below picks its branch by these exact words. Its last branch takes whatever no
        // other matched, today "exchange", so a new tag needs a branch of its own before that one.
        for (const char *tag : {"certificate", "self-paid payment", "return", "profile", "counterparty", "PBK", "user",
                                "group", "commodity", "exchange"})
            QTest::newRow(tag);
    }
    // Each branch fills in three things: the field the message must name, a count of what could
    // have been stored, and the work that tries to store it. The common end then counts, runs the
    // work and counts again.
    void eachRecordRefusesBeforeStoring()
    {
        // The function runs once for each tag, so every record is tried on a TestDb of its own and
        // no case sees rows left by another.
        TestDb db;
        Taxpayer::profile();
        for (const ReturnFamily &f : ReturnFamily::all())
            Taxpayer::createReturn(f);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString text = holding(u'\t');
        QString field, stored;
        // The work is only put together in the branches and run at the end, after the first count.
        // The lambdas hold references to locals such as text, which is fine as they run before
        // this function returns.
        std::function<void()> work;
        if (tag == QLatin1String("certificate")) {
            field = QStringLiteral("NmWPLT");
            // Looks for the refused text and not for rows as such, so a row that the work adds on
            // its way, without that text, does not change the count.
            stored = QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NmWPLT LIKE 'PT A%'");
            work = [&] {
                cF113301 r;
                const QString draft = r.form().draftNumber;
                r.AddNew(Taxpayer::Npwp, QStringLiteral("PT ZUZO"), 5, 2007, draft, 0, QStringLiteral("JL. MERDEKA 1"));
                r.OpenNew(Taxpayer::Npwp, 5, 2007, draft, 0);
                r.InitNew();
                // Valid counterparty cells go in first, so the name set after them is the one
                // thing left to refuse.
                for (const auto &[cell, value] : ValidCertificate::counterparty())
                    r.set(cell, value);
                // No SaveRecord follows: the setter itself must refuse.
                r.LetNmWPLT(text);
            };
        } else if (tag == QLatin1String("self-paid payment")) {
            field = QStringLiteral("Keterangan");
            stored = QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KETERANGAN LIKE 'PT A%'");
            work = [&] {
                cFSewaTnhBgn r;
                const PaymentForm &f = r.form();
                r.AddNew(Taxpayer::Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, QStringLiteral("-"), f.kdJenisPajak,
                         QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3));
                // Opens the payment by the same key that AddNew was given, so the setter below
                // works on an opened record.
                r.OpenRecord(Taxpayer::Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, QStringLiteral("-"), f.kdJenisPajak,
                             QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3), 0);
                r.LetKeterangan(text);
            };
        } else if (tag == QLatin1String("return")) {
            field = QStringLiteral("NAMA_WP");
            stored = QStringLiteral("SELECT COUNT(*) FROM F113201 WHERE NAMA_WP LIKE 'PT A%'");
            work = [&] {
                auto r = ReturnClasses::open(QStringLiteral("F113201"), Taxpayer::Npwp, 5, 2007, 0);
                r->set(QStringLiteral("NAMA_WP"), text);
            };
        } else if (tag == QLatin1String("profile")) {
            field = QStringLiteral("NAMA_WP_PROFILE");
            stored = QStringLiteral("SELECT COUNT(*) FROM PROFILE WHERE NAMA_WP_PROFILE LIKE 'PT A%'");
            work = [&] {
                ProfileStore::Input in;
                in.npwp = Taxpayer::Npwp;
                // Box 2 is the one whose refusal must name NAMA_WP_PROFILE. ProfileStore::save
                // gets all the input at once, so the check has to come before its first write.
                in.boxes.insert(2, text);
                in.jenisWp = QStringLiteral("Pemungut");
                ProfileStore::save(in);
            };
        } else if (tag == QLatin1String("counterparty")) {
            field = QStringLiteral("ALAMAT_PARTNER");
            // The whole table is counted, so a counterparty stored with an emptied or altered
            // address would be noticed too.
            stored = QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO");
            work = [&] {
                Partner p;
                p.npwp = QStringLiteral("000000000000000");
                p.nama = QStringLiteral("BUDI");
                p.alamat = text;
                cPartnerInfo().insert(p);
            };
        } else if (tag == QLatin1String("PBK")) {
            field = QStringLiteral("NoBuktiPBK");
            // The whole table is counted here as well, so the AddNew in the work must not leave a
            // row behind in DATPBK either.
            stored = QStringLiteral("SELECT COUNT(*) FROM DATPBK");
            work = [&] {
                cPBK p;
                p.AddNew(21, cPBK::Draft, 5, 2007);
                p.OpenRecord(Taxpayer::Npwp, 21, cPBK::Draft, 5, 2007);
                p.LetNoBuktiPBK(text);
            };
        } else if (tag == QLatin1String("user")) {
            field = QStringLiteral("NM_USER");
            stored = QStringLiteral("SELECT COUNT(*) FROM tUserRArIvad");
            work = [&] {
                // Only the fifth argument holds the tab, and the message must name NM_USER for it.
                cUserAdmin().AddUser(QStringLiteral("BUDI"), QStringLiteral("x"), QString(), QString(), text, QString(),
                                     QString(), QStringLiteral("2007-05-01"), QStringLiteral("1"));
            };
        } else if (tag == QLatin1String("group")) {
            field = QStringLiteral("URAIAN");
            stored = QStringLiteral("SELECT COUNT(*) FROM tGroupsRArIvad");
            work = [&] { cUserAdmin().AddGroup(text); };
        } else if (tag == QLatin1String("commodity")) {
            field = QStringLiteral("NAMA_KOMODITI");
            stored = QStringLiteral("SELECT COUNT(*) FROM JENIS_KOMODITI");
            work = [&] { KomoditiMigas::save(text, QStringLiteral("0,25"), false, QString()); };
        } else {
            field = QStringLiteral("BURSA");
            stored = QStringLiteral("SELECT COUNT(*) FROM REF_BURSA");
            work = [&] { cF113311().SimpanBursa(text); };
        }
        // The table may hold rows already, so the test compares with this number and not with
        // zero.
        const qint64 before = count(stored);
        // Runs the work. The message must match to the last character, so a refusal for some other
        // reason, or one naming another field, fails the test.
        QCOMPARE(refusalOf(work), QStringLiteral("Nilai %1 ditolak: berisi karakter kontrol (Tab)").arg(field));
        QCOMPARE(count(stored), before);
    }
};

ZZ_TEST(PlainTextTest)

#include "plaintext_test.moc"
