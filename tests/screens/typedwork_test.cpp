// Closing every kind of working window with and without typed work, by keys
// and clicks: a stored certificate of each family, an import payment, a
// return and the import payment list's collector block. After Ya the value
// is stored, after Tidak nothing is and the window is closed, after Batal the
// window stays with the focus where it was. Cetak of a return and of a
// stored certificate of each family asks the same.
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/screens/OpenPeriods.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "tests/pph15/Pph15Period.h"
#include "tests/pph21/Pph21Fixture.h"
#include "tests/pph22/ImportFixture.h"
#include "tests/pph23/Pph23Period.h"
#include "tests/pph4/Pph4Fixture.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/PaymentWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/Scaled.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/pph21/cF113302.h"
#include "library/pph4/cF113309.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
const QString Collector = QStringLiteral("013121660091000");

// Every family's period open for the taxpayer, its settings date as given.
void period(const QString &npwp, const QDate &setting)
{
    openPeriods(npwp);
    App().dtTglSetting = setting;
    App().strUserName = QStringLiteral("ADMIN");
}

// The list's way of opening a stored document.
void fromList(const QString &noBukti)
{
    AppState &s = App();
    s.intBaru = 0;
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNoBukti = noBukti;
}

QString scalar(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params).toString();
}

void registerPartner(const QString &npwp, const QString &name, const QString &address)
{
    cPartnerInfo().insert(partner(npwp, name, address));
}

// A stored certificate's remark, "LAMA" until the window stores another.
template <class R> void remark(R &r)
{
    r.LetINVOICE(QStringLiteral("LAMA"));
}

struct Kind
{
    QString window;
    std::function<void()> fixture; // what the window opens, and the state it opens in
    QString box;                   // typed into, then left by Tab
    QString typed;
    std::function<QString()> stored; // what the box's field holds in the database
    QString before, after;
    QString printedBefore, printedAfter;        // as a preview shows the two
    QString untypedQuestion;                    // asked on closing with nothing typed (answered Ya); empty: none
    QString close = QStringLiteral("cmdTutup"); // its Tutup
    double seq = 0;                             // the payment's sequence number
};

Kind certificate(const char *window, const char *table, int remarkBox, const QString &number,
                 std::function<void()> store)
{
    Kind k;
    k.window = QString::fromLatin1(window);
    k.fixture = [store, number] {
        store();
        fromList(number);
    };
    k.box = QStringLiteral("txtFld(%1)").arg(remarkBox);
    k.typed = QStringLiteral("baru");
    const QString sql = QStringLiteral("SELECT INVOICE FROM %1 WHERE NOBUKTI = ?").arg(QString::fromLatin1(table));
    k.stored = [sql, number] { return scalar(sql, {number}); };
    k.before = k.printedBefore = QStringLiteral("LAMA");
    k.after = k.printedAfter = QStringLiteral("BARU");
    return k;
}

Kind kind(const QString &name)
{
    if (name == QLatin1String("F113302")) {
        // Its printed form has no remark: the gross of row 2 is changed.
        Kind k = certificate("frmF113302", "F113302", 49, QStringLiteral("000001"), [] {
            period(Pph21Fixture::Npwp, QDate(2007, 5, 2));
            cF113302 r;
            Pph21Fixture::newDraft(r);
            Pph21Fixture::counterparty(r);
            r.LetB23(2000000);
            remark(r);
            r.LetNoBukti(QStringLiteral("000001"));
            r.Recalc(1);
            r.SaveRecord();
        });
        k.box = QStringLiteral("txtFld(6)");
        k.typed = QStringLiteral("3000000");
        k.stored = [] { return scalar(QStringLiteral("SELECT B23 FROM F113302 WHERE NOBUKTI = '000001'")); };
        k.before = QStringLiteral("2000000");
        k.after = QStringLiteral("3000000");
        k.printedBefore = QStringLiteral("2.000.000");
        k.printedAfter = QStringLiteral("3.000.000");
        return k;
    }
    if (name == QLatin1String("F113304")) {
        Kind k = certificate("frmF113304", "F113304", 49, Pph22Fixture::number(1), [] {
            period(Pph22Fixture::Npwp, Pph22Fixture::Setting);
            App().strJnsWP = QStringLiteral("Pemungut");
            Pph22Fixture::profile();
            Pph22Fixture::setUpReturn();
            registerPartner(QStringLiteral("013121660091000"), QStringLiteral("CV SUMBER REJEKI"),
                            QStringLiteral("JL. PASAR BARU 5 KUDUS"));
            cF113304 r;
            Pph22Fixture::newDraft(r);
            r.LetB13(qint64(100000000));
            r.LetB14(QStringLiteral("0,25"));
            remark(r);
            Pph22Fixture::store(r, Pph22Fixture::number(1));
        });
        k.close = QStringLiteral("cmdClose");
        return k;
    }
    if (name == QLatin1String("F113307")) {
        return certificate("frmF113307", "F113307", 15, QStringLiteral("000004"), [] {
            period(Pph23Fixture::Npwp, QDate(2007, 5, 2));
            Pph23Fixture::profile();
            cF113307 r;
            Pph23Fixture::newDraft(r);
            Pph23Period::fill(r, "KOPERASI DAMAI", "JL. EBONI 4", "LAMA", {{"JMLPHSL", 1000000}, {"PPHDIPTG", 150000}});
            r.LetNoBukti(QStringLiteral("000004"));
            r.SaveRecord();
        });
    }
    if (name == QLatin1String("F113309")) {
        return certificate("frmF113309", "F113309", 24, QStringLiteral("000001/PPH4"), [] {
            period(Pph4Fixture::Npwp, Pph4Fixture::Setting);
            cF113309 r;
            Pph4Fixture::newDraft(r);
            r.LetB12(QStringLiteral("MOTOR"));
            r.LetB13(2000000);
            remark(r);
            Pph4Fixture::store(r, QStringLiteral("000001/PPH4"));
        });
    }
    if (name == QLatin1String("F113315")) {
        return certificate("frmF113315", "F113315", 19, Pph15Period::no(1), [] {
            period(Pph15Period::Npwp, Pph15Period::Setting);
            Pph15Period::profile();
            Pph15Period::setUpReturn();
            cF113315 r;
            Pph15Period::newDraft(r, 0);
            r.LetNPWPLT(QStringLiteral("000000000000000"));
            r.LetNmWPLT(QStringLiteral("PT PENERBANGAN"));
            r.LetALMLT(QStringLiteral("JL. UDARA 1"));
            r.LetJmlBruto(5000000);
            remark(r);
            r.LetNoBukti(Pph15Period::no(1));
            r.Recalc(1);
            r.SaveRecord();
        });
    }
    if (name == QLatin1String("import payment")) {
        Kind k;
        k.window = QStringLiteral("frmPPh22Impor");
        k.seq = 1;
        k.fixture = [] {
            period(ImportFixture::Npwp, ImportFixture::Setting);
            App().strJnsWP = QStringLiteral("Pemungut");
            App().strKdForm = cD113203::KdForm;
            ImportFixture::collected();
            registerPartner(QStringLiteral("013121660091000"), QStringLiteral("CV SUMBER REJEKI"),
                            QStringLiteral("JL. PASAR BARU 5 KUDUS"));
            fromList(QStringLiteral("4444444444444444"));
        };
        k.box = QStringLiteral("txtFld(13)");
        k.typed = QStringLiteral("pib 0099");
        k.stored = [] {
            return scalar(QStringLiteral("SELECT KETERANGAN FROM DAT_SSP_PPh22 WHERE NOBUKTI = '4444444444444444' AND"
                                         " SEQ = 1"));
        };
        k.before = QStringLiteral("PIB 0042");
        k.after = QStringLiteral("PIB 0099");
        return k;
    }
    if (name == QLatin1String("return F113203")) {
        Kind k;
        k.window = QStringLiteral("frmF113203");
        k.fixture = [] {
            period(Pph23Fixture::Npwp, QDate(2007, 5, 2));
            Pph23Fixture::profile();
            Pph23Period::makeReturn<cF113203>();
        };
        k.box = QStringLiteral("txtFld(26)"); // the dividend row's rate
        k.typed = QStringLiteral("16");
        k.stored = [] {
            const QString rate = scalar(QStringLiteral("SELECT B115 FROM F113203 WHERE KD_PEMBETULAN_KE = 0"));
            return QString::number(Scaled::readStored(rate, 2).value);
        };
        k.before = QStringLiteral("1500");
        k.after = QStringLiteral("1600");
        k.printedBefore = QStringLiteral("Dividen 411124/101 0 15,00");
        k.printedAfter = QStringLiteral("Dividen 411124/101 0 16,00");
        return k;
    }
    // The import payment list of a taxpayer that does not collect, its
    // collector block empty: the collector's NPWP typed, Tab fills the rest.
    Kind k;
    k.window = QStringLiteral("frmD113203");
    k.fixture = [] {
        period(ImportFixture::Npwp, ImportFixture::Setting);
        ImportFixture::profile();
        ImportFixture::notCollector();
        ImportFixture::setUpReturn();
        App().strJnsWP = ImportFixture::NotCollector;
        App().strKdForm = cD113203::KdForm;
        registerPartner(Collector, QStringLiteral("BANK DEVISA"), QStringLiteral("JL. THAMRIN 1"));
    };
    k.box = QStringLiteral("mskNPWP");
    k.typed = Collector;
    k.stored = [] {
        return scalar(QStringLiteral("SELECT NPWP_PMG FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113203' AND NOBUKTI = '-'"));
    };
    k.after = Collector;
    k.untypedQuestion = QStringLiteral("Informasi Pemungut Pajak Belum Lengkap. Tutup Tanpa Menyimpan?");
    return k;
}

const QStringList Kinds = {QStringLiteral("F113302"),        QStringLiteral("F113304"),
                           QStringLiteral("F113307"),        QStringLiteral("F113309"),
                           QStringLiteral("F113315"),        QStringLiteral("import payment"),
                           QStringLiteral("return F113203"), QStringLiteral("D113203")};

QPointer<ChildWindow> open(const Kind &k)
{
    registerAllWindows();
    k.fixture();
    ChildWindow *w = WindowRegistry::create(k.window);
    if (auto *p = qobject_cast<PaymentWindow *>(w))
        p->dSeqNumber = k.seq;
    Drive::show(w);
    return w;
}

// The window of that name still open in the client area, null when none is.
ChildWindow *openNamed(FakeHost &host, const QString &name)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
        if (auto *w = qobject_cast<ChildWindow *>(sub->widget()); w && w->objectName() == name && !w->isClosed())
            return w;
    return nullptr;
}

void typeInto(ChildWindow *w, const Kind &k)
{
    QWidget *box = Drive::find(w, k.box);
    Drive::click(box, QPoint(3, box->height() / 2));
    Drive::key(Qt::Key_A, Qt::ControlModifier);
    Drive::type(k.typed);
    Drive::tab();
}

// The text as a whole word (or words) of a printed page.
QRegularExpression printedWord(const QString &text)
{
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(text)));
}

enum class Way { TutupClick, AltT, Escape, CloseBox };

void closeBy(Way way, ChildWindow *w, const Kind &k)
{
    switch (way) {
    case Way::TutupClick:
        Drive::click(Drive::find(w, k.close));
        break;
    case Way::AltT:
        Drive::alt('T');
        break;
    case Way::Escape:
        Drive::escape();
        break;
    case Way::CloseBox:
        w->subWindow()->close();
        break;
    }
    Drive::settle();
}
} // namespace

class TypedWorkKindsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyKindOfWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer"); // -1: nothing typed
        QTest::addColumn<int>("way");
        for (const QString &k : Kinds) {
            QTest::newRow(qPrintable(k + QStringLiteral(", nothing typed, Escape"))) << k << -1 << int(Way::Escape);
            QTest::newRow(qPrintable(k + QStringLiteral(", Ya, Tutup clicked")))
                << k << int(MsgResult::Yes) << int(Way::TutupClick);
            QTest::newRow(qPrintable(k + QStringLiteral(", Tidak, close box")))
                << k << int(MsgResult::No) << int(Way::CloseBox);
            QTest::newRow(qPrintable(k + QStringLiteral(", Batal, Alt+T")))
                << k << int(MsgResult::Cancel) << int(Way::AltT);
        }
    }
    void everyKindOfWindow()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(int, way);
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        const Kind k = ::kind(kind);
        QPointer<ChildWindow> w = open(k);
        QVERIFY(w && !w->isClosed());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        const bool fromList = App().intDariDaftar == 1;
        if (answer < 0) {
            Drive::click(Drive::find(w, k.box)); // in the window, nothing typed
            if (!k.untypedQuestion.isEmpty())
                boxes.answer(MsgResult::Yes, k.untypedQuestion);
        } else {
            typeInto(w, k);
            boxes.answer(MsgResult(answer), Asked);
        }
        const QString focusBefore = Drive::focusName();
        closeBy(Way(way), w, k);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        if (answer < 0 && k.untypedQuestion.isEmpty())
            QVERIFY2(boxes.shown().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
        QCOMPARE(k.stored(), answer == int(MsgResult::Yes) ? k.after : k.before);
        if (answer == int(MsgResult::Cancel)) {
            QVERIFY(w && !w->isClosed());
            QCOMPARE(Drive::focusName(), focusBefore);
            QVERIFY(host.menusLocked());
            boxes.answer(MsgResult::No, Asked);
            closeBy(Way::Escape, w, k);
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(k.stored(), k.before);
        }
        QVERIFY(!w || w->isClosed());
        // A document opened from its list goes back to the list; anything
        // else leaves the menus unlocked.
        if (fromList) {
            QVERIFY(host.mdiArea()->activeSubWindow());
            if (ChildWindow *list = qobject_cast<ChildWindow *>(host.mdiArea()->activeSubWindow()->widget()))
                list->closeWindow();
            Drive::settle();
        }
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!openNamed(host, k.window));
        QVERIFY(host.menusUnlocked());
    }

    // Cetak of a return, and of a stored certificate of every family, with a
    // typed change: Ya stores it with the usual checks and previews it, Tidak
    // previews what is stored, Batal does neither; the window stays open with
    // what is stored, and with nothing typed since Cetak and Tutup ask nothing.
    void printAsksFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        // Ya opens each family's certificate again; Tidak and Batal take the
        // pattern's own way, seen in two families and the return.
        for (const char *k : {"return F113203", "F113302", "F113304", "F113307", "F113309", "F113315"})
            QTest::newRow(qPrintable(QStringLiteral("%1, Ya").arg(k))) << QString::fromLatin1(k) << int(MsgResult::Yes);
        for (const char *k : {"return F113203", "F113302", "F113315"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Tidak").arg(k)))
                << QString::fromLatin1(k) << int(MsgResult::No);
            QTest::newRow(qPrintable(QStringLiteral("%1, Batal").arg(k)))
                << QString::fromLatin1(k) << int(MsgResult::Cancel);
        }
    }
    void printAsksFirst()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        const Kind k = ::kind(kind);
        QPointer<ChildWindow> w = open(k);
        typeInto(w, k);
        boxes.answer(MsgResult(answer), Asked);
        Drive::alt('C');
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(k.stored(), answer == int(MsgResult::Yes) ? k.after : k.before);
        QCOMPARE(sink->calls.size(), answer == int(MsgResult::Cancel) ? 0 : 1);
        // The preview shows what is stored, never what is only typed.
        if (answer != int(MsgResult::Cancel)) {
            const QString shown = sink->texts.first().simplified();
            const QString stored = answer == int(MsgResult::Yes) ? k.printedAfter : k.printedBefore;
            const QString typed = answer == int(MsgResult::Yes) ? k.printedBefore : k.printedAfter;
            QVERIFY2(printedWord(stored).match(shown).hasMatch(), qPrintable(shown));
            QVERIFY2(!printedWord(typed).match(shown).hasMatch(), qPrintable(shown));
        }
        QVERIFY(w && !w->isClosed());
        if (answer == int(MsgResult::Yes)) {
            Drive::click(Drive::find(w, "cmdCetak"));
            QCOMPARE(sink->calls.size(), 2);
        } else {
            boxes.answer(MsgResult::No, Asked);
        }
        cReportPrinter::setSink(nullptr);
        Drive::click(Drive::find(w, k.close));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(!w || w->isClosed());
        ChildWindow::closeAll(host.mdiArea()); // the list a certificate went back to
        Drive::settle();
    }
};

ZZ_TEST(TypedWorkKindsTest)
#include "typedwork_test.moc"
