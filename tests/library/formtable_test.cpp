#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/catalogue/CertificateEntries.h"
#include "library/documents/CertificateTables.h"

#include <QSet>
#include <QTest>

// The form table is the one place that makes a record from a form code: each
// line's maker makes a record of that very form, its printed form is found by
// its code, and a code names one form only.
class FormTableTest : public QObject
{
    Q_OBJECT
private slots:
    void everyLineIsItsOwnForm()
    {
        TestDb db;
        QSet<QString> codes;
        for (const CertificateEntry &e : CertificateTables::entries()) {
            const QString code = e.form->kdForm;
            QVERIFY2(!codes.contains(code.toUpper()), qPrintable(code));
            codes.insert(code.toUpper());
            if (e.role != CertificateEntry::Role::Beside) // numbered on its own
                QCOMPARE(e.form->pasal, e.pasal);
            QCOMPARE(e.form->table.toUpper(), code.toUpper()); // the lists delete by table name
            QVERIFY2(e.print && ReportLayouts::find(code) == e.print, qPrintable(code));
            if (e.role == CertificateEntry::Role::Attachment) {
                QVERIFY(!e.make);
                QVERIFY(!CertificateTables::make(code));
                continue;
            }
            const std::unique_ptr<CertificateRecord> record = CertificateTables::make(code);
            QVERIFY2(record && &record->form() == e.form, qPrintable(code));
            QCOMPARE(CertificateTables::form(code), e.form);
        }
        QVERIFY(!CertificateTables::make(QStringLiteral("F113201")));
        QVERIFY(!CertificateTables::form(QStringLiteral("FSewaTnhBgn")));
    }
};

ZZ_TEST(FormTableTest)
#include "formtable_test.moc"
