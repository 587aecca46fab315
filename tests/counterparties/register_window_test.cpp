/*
 * Drives the register window against a test database and checks both what its controls show and
 * what cPartnerInfo then holds. Most tests call the window's handlers directly and queue the
 * message-box answers beforehand; the paste test goes through mouse, keyboard and clipboard
 * instead, and follows the row on into the exported file and back. Rows are put in either through
 * the window, by Tambah, the fields and Simpan, or straight into the table, in which case
 * Form_Activate has to run afterwards for the window to show them.
 */
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "counterparties/PartnerModel.h"
#include "counterparties/frmTabelWP.h"
#include "library/core/TransactionGuard.h"
#include "library/counterparties/PartnerFile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stores count partners numbered from 1, each with its own realNpwp and with name and address
// ending in the same number, so a test can tell from WP 101 that it sees the 101st row. All
// inserts share one transaction, which commit ends. firstKind sets the kind of the first row; the
// others get 2.
void fill(int count, int firstKind = 2)
{
    cPartnerInfo t;
    TransactionGuard tx(t.database());
    for (int i = 0; i < count; ++i)
        t.insert(partner(realNpwp(i + 1), QStringLiteral("WP %1").arg(i + 1), QStringLiteral("JL. %1").arg(i + 1),
                         i == 0 ? firstKind : 2));
    tx.commit();
}

// Looks a control up by object name and stops the whole run with that name when it is absent, so
// callers can use the pointer without a null test.
template <class T> T *get(QWidget &w, const QString &name)
{
    T *c = w.findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}
} // namespace

// The register window: paging, the NPWP and nil-NPWP rules, the key rules, delete.
class RegisterWindowTest : public QObject
{
    Q_OBJECT

    static QString caption(frmTabelWP &w) { return get<QLineEdit>(w, QStringLiteral("txtPage"))->text(); }

    // Tambah, the values, Simpan answered Yes; returns the boxes shown.
    static QStringList add(frmTabelWP &w, const QString &npwp, const QString &nama, const QString &alamat,
                           MsgResult answer = MsgResult::Yes)
    {
        MsgBoxScript boxes;
        w.cmdTambah_Click();
        get<NpwpEdit>(w, QStringLiteral("mskNPWP"))->setDigits(npwp);
        get<QLineEdit>(w, QStringLiteral("txtFld(0)"))->setText(nama);
        get<QPlainTextEdit>(w, QStringLiteral("txtFld(1)"))->setPlainText(alamat);
        // The success box comes only after Yes, so No and Cancel queue a single answer.
        boxes.answer(answer, QStringLiteral("Akan Disimpan"));
        if (answer == MsgResult::Yes)
            boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        w.cmdSimpan_Click();
        return boxes.texts();
    }

private slots:
    void paging()
    {
        TestDb db;
        frmTabelWP w;
        w.Form_Activate();
        // An empty register still counts as one page, and moving forward from it does nothing.
        QCOMPARE(caption(w), QStringLiteral("Halaman 1 Dari 1 Halaman"));
        w.cmdNextPrevPg_Click(1);
        w.cmdFirstLast_Click(1);
        QCOMPARE(caption(w), QStringLiteral("Halaman 1 Dari 1 Halaman"));

        fill(120);
        w.Form_Activate();
        // Fetched once and used to the end of the test, so the window has to refill this same
        // model when the page, the page size or the filter changes.
        PartnerModel *m = w.pageModel();
        // 120 rows at 50 a page make 3 pages, and the last holds 120 - 100 = 20.
        QCOMPARE(m->rowCount(), 50);
        QCOMPARE(caption(w), QStringLiteral("Halaman 1 Dari 3 Halaman"));
        w.cmdNextPrevPg_Click(0); // previous on page 1: nothing
        QCOMPARE(w.currentPage(), 1);
        w.cmdFirstLast_Click(1);
        QCOMPARE(caption(w), QStringLiteral("Halaman 3 Dari 3 Halaman"));
        QCOMPARE(m->rowCount(), 20);
        // Row numbers start again at 1 on each page: number 1 on page 3 is WP 101.
        QCOMPARE(m->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(m->cell(19, 0), QStringLiteral("20"));
        QCOMPARE(m->cell(0, 2), QStringLiteral("WP 101"));
        w.cmdNextPrevPg_Click(1); // next on the last page: nothing
        QCOMPARE(w.currentPage(), 3);
        w.cmdNextPrevPg_Click(0);
        QCOMPARE(caption(w), QStringLiteral("Halaman 2 Dari 3 Halaman"));

        QLineEdit *size = get<QLineEdit>(w, QStringLiteral("txtData"));
        size->setText(QStringLiteral("20"));
        QVERIFY(w.txtData_Validate());
        // A new page size leads back to page 1, here from page 2; 120 rows at 20 a page make 6.
        QCOMPARE(caption(w), QStringLiteral("Halaman 1 Dari 6 Halaman"));
        QCOMPARE(m->rowCount(), 20);
        // An empty box is refused like a zero and with the same text.
        for (const QString &bad : {QStringLiteral("0"), QString()}) {
            MsgBoxScript boxes;
            boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
            size->setText(bad);
            QVERIFY(!w.txtData_Validate());
            QVERIFY(boxes.failures().isEmpty());
        }
        size->setText(QStringLiteral("100"));
        QVERIFY(w.txtData_Validate());
        QCOMPARE(caption(w), QStringLiteral("Halaman 1 Dari 2 Halaman"));

        // The kind filter: only the first row is a collector.
        get<QComboBox>(w, QStringLiteral("cmbKriteria"))->setCurrentIndex(1);
        // fill(120) gave all rows kind 2, so this filter finds none, and the caption falls back to
        // one page as for an empty register.
        w.cmbKriteria_Click();
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(caption(w), QStringLiteral("Halaman 1 Dari 1 Halaman"));
    }

    void npwpCheck_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "NPWP WP Harus Diisi";
        QTest::newRow("part") << "01234"
                              << "Panjang Data NPWP WP Harus 15 Digit";
        // Nine leading zeros make the number nil. Digits 10 to 12 are the office code: all zeros
        // pass when the last three digits are zeros too, as here, but not with 456 behind them, as
        // in the row for office 000.
        QTest::newRow("nil") << "000000000000000"
                             << "";
        QTest::newRow("nil office, no check digit") << "000000000123000"
                                                    << "";
        QTest::newRow("office 000") << "000000000000456"
                                    << "Kode KPP Tidak Valid";
        QTest::newRow("check digit") << "012345670123000"
                                     << "NPWP Tidak Valid";
        QTest::newRow("registered") << realNpwp(1) << "NPWP WP Tersebut Telah Terdaftar, Silahkan Ganti NPWP Tersebut";
        QTest::newRow("free") << realNpwp(2) << "";
    }
    void npwpCheck()
    {
        QFETCH(QString, npwp);
        QFETCH(QString, message);
        TestDb db;
        // Stores realNpwp(1) only, which makes that number taken and realNpwp(2) free in the data
        // rows.
        fill(1);
        frmTabelWP w;
        w.Form_Activate();
        w.cmdTambah_Click();
        get<NpwpEdit>(w, QStringLiteral("mskNPWP"))->setDigits(npwp);
        MsgBoxScript boxes;
        if (!message.isEmpty())
            boxes.answer(MsgResult::Ok, message);
        // An empty message stands for an accepted number, so the same column gives the expected
        // return value.
        QCOMPARE(w.mskNPWP_Validate(), message.isEmpty());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
    }

    void nilIdentityThroughTheWindow()
    {
        TestDb db;
        frmTabelWP w;
        w.Form_Activate();
        const QString nil = QStringLiteral("000000000000000");
        // Several partners may share the nil NPWP; name and address then tell them apart. ANI and
        // BUDI at one address are two partners, while ANI at the same address a second time is a
        // duplicate.
        add(w, nil, QStringLiteral("ANI"), QStringLiteral("JL. MAWAR"));
        add(w, nil, QStringLiteral("BUDI"), QStringLiteral("JL. MAWAR"));
        QCOMPARE(cPartnerInfo().count(), 2);
        {
            MsgBoxScript boxes;
            w.cmdTambah_Click();
            get<NpwpEdit>(w, QStringLiteral("mskNPWP"))->setDigits(nil);
            get<QLineEdit>(w, QStringLiteral("txtFld(0)"))->setText(QStringLiteral("ANI"));
            get<QPlainTextEdit>(w, QStringLiteral("txtFld(1)"))->setPlainText(QStringLiteral("JL. MAWAR"));
            // The duplicate is reported in place of the question whether to save, so this is the
            // only answer queued.
            boxes.answer(MsgResult::Ok, QStringLiteral("NPWP Nihil Dengan : \r\n\r\nNama     : ANI\r\nAlamat   : JL. "
                                                       "MAWAR\r\n\r\nTersebut Telah Terdaftar"));
            w.cmdSimpan_Click();
            QVERIFY(boxes.failures().isEmpty());
            QVERIFY(get<QPushButton>(w, QStringLiteral("cmdSimpan"))->isEnabled()); // still in add mode
        }
        QCOMPARE(cPartnerInfo().count(), 2);

        // Edit keeping its own identity passes, for a nil and for a real NPWP.
        w.Form_Activate();
        // Only txtFld(4) is changed below, so the row keeps its NPWP, name and address and must
        // not be taken for a duplicate of itself.
        w.lvTabelWP_Click(0);
        {
            MsgBoxScript boxes;
            w.cmdEdit_Click();
            QVERIFY(w.isEditing());
            get<QLineEdit>(w, QStringLiteral("txtFld(4)"))->setText(QStringLiteral("MEREK"));
            boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
                .answer(MsgResult::Ok, QStringLiteral("Berhasil"));
            w.cmdSimpan_Click();
            QVERIFY(boxes.failures().isEmpty());
        }
        QCOMPARE(cPartnerInfo().list(cPartnerInfo::All).front().merek, QStringLiteral("MEREK"));
        const QString real = realNpwp(4);
        add(w, real, QStringLiteral("PT A"), QStringLiteral("JL. A"));
        w.Form_Activate();
        // Rows count from 0, so this is the third one, PT A with the real NPWP.
        w.lvTabelWP_Click(2);
        w.cmdEdit_Click();
        QVERIFY(w.mskNPWP_Validate());
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Telah Terdaftar"));
        // The number that passed while its own row was being edited is refused for a new row.
        w.cmdTambah_Click();
        get<NpwpEdit>(w, QStringLiteral("mskNPWP"))->setDigits(real);
        QVERIFY(!w.mskNPWP_Validate());
        QVERIFY(boxes.failures().isEmpty());
    }

    void keyRulesAndOneLineAddress()
    {
        TestDb db;
        frmTabelWP w;
        w.show();
        w.Form_Activate();
        w.cmdTambah_Click();
        QLineEdit *name = get<QLineEdit>(w, QStringLiteral("txtFld(0)"));
        // Typed letters are upper-cased and blanks stay, while the semicolon and the asterisk are
        // dropped.
        QTest::keyClicks(name, QStringLiteral("pt maju; jaya*"));
        QCOMPARE(name->text(), QStringLiteral("PT MAJU JAYA"));
        QLineEdit *phone = get<QLineEdit>(w, QStringLiteral("txtFld(3)"));
        // The phone box takes digits and the comma; the hyphen and the letter are dropped.
        QTest::keyClicks(phone, QStringLiteral("021-55a5,1"));
        QCOMPARE(phone->text(), QStringLiteral("021555,1"));
        QPlainTextEdit *address = get<QPlainTextEdit>(w, QStringLiteral("txtFld(1)"));
        QTest::keyClicks(address, QStringLiteral("jl. a"));
        QTest::keyClick(address, Qt::Key_Return); // ignored
        QCOMPARE(address->toPlainText(), QStringLiteral("JL. A"));
        // setPlainText does not pass through the keys, so the window has to tidy the text itself:
        // upper case, and the line break, though two characters, becomes one blank.
        address->setPlainText(QStringLiteral("jl. mawar 5\r\nrt 01"));
        QCOMPARE(address->toPlainText(), QStringLiteral("JL. MAWAR 5 RT 01")); // one line, as it is stored
        get<NpwpEdit>(w, QStringLiteral("mskNPWP"))->setDigits(QStringLiteral("000000000000000"));
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan")).answer(MsgResult::Ok, QStringLiteral("Berhasil"));
        w.cmdSimpan_Click();
        QVERIFY(boxes.failures().isEmpty());
        const Partner p = cPartnerInfo().list(cPartnerInfo::All).front();
        QCOMPARE(p.nama, QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(p.alamat, QStringLiteral("JL. MAWAR 5 RT 01"));
        QCOMPARE(p.jenis, 2); // Tambah puts the kind on "Bukan Pemungut"
    }

    // Control characters pasted with Ctrl+V into the NPWP, the name and the
    // several-line address never reach the register, and the counterparty
    // file written from it holds none and reads back as the register holds.
    void pastedControlCharactersNeverReachTheFile()
    {
        TestDb db;
        FakeHost host;
        QTemporaryDir dir;
        auto *w = new frmTabelWP;
        w->showChild();
        Drive::show(w);
        Drive::Boxes boxes;
        Drive::click(Drive::find(w, "cmdTambah"));
        // Goes the way a user does: the click gives the box the focus, Ctrl+A selects what it
        // holds and Ctrl+V replaces it. Setting the text directly would leave the paste handling
        // untested.
        const auto paste = [](QWidget *box, const QString &text) {
            Drive::click(box);
            QApplication::clipboard()->setText(text);
            Drive::key(Qt::Key_A, Qt::ControlModifier);
            Drive::key(Qt::Key_V, Qt::ControlModifier);
        };
        // Nine, three and three zeros around a tab and a null character must come out as the 15
        // digits of the nil NPWP.
        paste(Drive::find(w, "mskNPWP"), QStringLiteral("000000000\t000") + QChar(0) + QStringLiteral("000"));
        // A tab turns into a blank, while the null and the escape character vanish without one,
        // hence MAJUJAYA in one word.
        paste(Drive::find(w, "txtFld(0)"), QStringLiteral("pt\tmaju") + QChar(0) + QStringLiteral("jaya\x1B"));
        paste(Drive::find(w, "txtFld(1)"), QStringLiteral("jl. mawar\t5\r\nrt 01") + QChar(0x85));
        QCOMPARE(get<NpwpEdit>(*w, QStringLiteral("mskNPWP"))->digits(), QStringLiteral("000000000000000"));
        QCOMPARE(get<QLineEdit>(*w, QStringLiteral("txtFld(0)"))->text(), QStringLiteral("PT MAJUJAYA"));
        QCOMPARE(get<QPlainTextEdit>(*w, QStringLiteral("txtFld(1)"))->toPlainText(),
                 QStringLiteral("JL. MAWAR 5 RT 01"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan")).answer(MsgResult::Ok, QStringLiteral("Berhasil"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        const std::vector<Partner> rows = cPartnerInfo().listForExport();
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows.front().nama, QStringLiteral("PT MAJUJAYA"));
        QCOMPARE(rows.front().alamat, QStringLiteral("JL. MAWAR 5 RT 01"));
        const QString path = dir.filePath(QStringLiteral("wp.csv"));
        PartnerFile::write(path, rows);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The record ends are taken out first, so a carriage return or line feed standing alone
        // would still be caught below 0x20. The cast to uchar matters because char may be signed,
        // and bytes above 0x7F would then compare as negative.
        const QByteArray bare = f.readAll().replace("\r\n", "");
        for (const char c : bare)
            QVERIFY(uchar(c) >= 0x20 && uchar(c) != 0x7F);
        const PartnerFile::Reading back = PartnerFile::read(path);
        QCOMPARE(back.records.size(), size_t(1));
        // Fields 0 and 1 of a record are the NPWP and the name; the address is field 4.
        QCOMPARE(back.records.front().fields.mid(0, 2), QStringList({rows.front().npwp, rows.front().nama}));
        QCOMPARE(back.records.front().fields.at(4), rows.front().alamat);
        w->closeWindow();
    }

    void answersNoAndCancel()
    {
        TestDb db;
        frmTabelWP w;
        w.Form_Activate();
        // Cancel goes back to the entry: Simpan stays enabled and the typed values remain.
        add(w, realNpwp(3), QStringLiteral("PT A"), QStringLiteral("JL. A"), MsgResult::Cancel);
        QVERIFY(get<QPushButton>(w, QStringLiteral("cmdSimpan"))->isEnabled());
        QCOMPARE(get<QLineEdit>(w, QStringLiteral("txtFld(0)"))->text(), QStringLiteral("PT A"));
        // No gives the entry up: the fields are emptied and Simpan is disabled. As after Cancel,
        // nothing has been stored.
        add(w, realNpwp(3), QStringLiteral("PT A"), QStringLiteral("JL. A"), MsgResult::No);
        QVERIFY(!get<QPushButton>(w, QStringLiteral("cmdSimpan"))->isEnabled());
        QCOMPARE(get<QLineEdit>(w, QStringLiteral("txtFld(0)"))->text(), QString());
        QCOMPARE(cPartnerInfo().count(), 0);
    }

    void deleteReportsTheRowsDeleted()
    {
        TestDb db;
        cPartnerInfo t;
        const QString nil = QStringLiteral("000000000000000");
        t.insert(partner(nil, QStringLiteral("ANI"), QStringLiteral("JL. A")));
        t.insert(partner(nil, QStringLiteral("BUDI"), QStringLiteral("JL. B")));
        t.insert(partner(realNpwp(1), QStringLiteral("PT C"), QStringLiteral("JL. C")));
        frmTabelWP w;
        w.Form_Activate();
        {
            MsgBoxScript boxes;
            // With no row ticked, Hapus and Ubah each stop at their own box.
            boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus !"));
            w.cmdHapus_Click();
            boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Diubah !"));
            w.cmdEdit_Click();
            QVERIFY(boxes.failures().isEmpty());
        }
        w.lvTabelWP_Click(1); // BUDI
        w.lvTabelWP_Click(1); // a second click clears the tick and the fields
        QVERIFY(w.pageModel()->checkedRows().isEmpty());
        QCOMPARE(get<QLineEdit>(w, QStringLiteral("txtFld(0)"))->text(), QString());
        w.lvTabelWP_Click(1);
        // Ticked through the model in addition to BUDI, so the delete below starts with two rows
        // marked.
        w.pageModel()->setChecked(2, true);
        // Another writer removes PT C meanwhile: only one row is really deleted.
        t.remove(realNpwp(1), QString(), QString());
        // For a real NPWP the number alone was enough to remove PT C. The window still has that
        // row ticked, and the box must report 1, the rows really deleted, and not the 2 ticks.
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Dihapus"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\r\nJumlah Data Yang Dihapus : 1"));
        w.cmdHapus_Click();
        QVERIFY(boxes.failures().isEmpty());
        // Of the three rows, PT C went by the direct removal and BUDI by the window. ANI has the
        // same nil NPWP as BUDI and must survive, so the delete has to go by name and address as
        // well.
        QCOMPARE(t.count(), 1);
        QCOMPARE(t.list(cPartnerInfo::All).front().nama, QStringLiteral("ANI"));
    }
};

ZZ_TEST(RegisterWindowTest)
#include "register_window_test.moc"
