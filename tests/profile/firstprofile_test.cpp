// The first start with its profile typed by keys and clicks: Tutup over a
// profile that is not stored asks first. Ya stores it with the checks of
// Simpan (a refusal keeps the window open) and the program goes on; Tidak
// drops it and the program ends; Batal stays.
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Startup.h"
#include "common/Formats.h"
#include "common/MsgBox.h"
#include "library/core/cDataGateway.h"
#include "profile/Register.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

namespace {
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");

int profileRows()
{
    return cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE")).toInt();
}

QLineEdit *box(QWidget *w, int index)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("Txt_Aktivasi(%1)").arg(index));
}

// The profile typed without its KLU, then Simpan, Ya: "KLU Belum Diisi".
void typeWithoutKlu(QWidget *w, Drive::Boxes &boxes)
{
    Drive::typeIn(Drive::find(w, QStringLiteral("mskNPWP")), QStringLiteral("092542943407000"));
    Drive::tab();
    Drive::typeIn(box(w, 2), QStringLiteral("PT MAJU JAYA"));
    Drive::typeIn(box(w, 3), QStringLiteral("JL MERDEKA 1"));
    auto *kind = Drive::find<QComboBox>(w, QStringLiteral("CB_Aktivasi14"));
    Drive::click(kind);
    // Escape is sent only to close an open list. With the list closed it would reach the window,
    // where it asks about closing, and no answer is queued for that yet.
    if (kind->view()->isVisible())
        Drive::escape();
    // Home and then Down picks the second entry whatever was selected before.
    Drive::key(Qt::Key_Home);
    Drive::key(Qt::Key_Down);
    // A failure here leaves only this helper: the test is marked as failed, but the caller's steps
    // still run.
    QVERIFY(!kind->currentText().isEmpty());
    // Both answers are queued before the click, in the order the boxes come up, because the boxes
    // appear while the click is still being handled.
    boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
        .answer(MsgResult::Ok, QStringLiteral("KLU Belum Diisi"));
    Drive::click(Drive::find(w, QStringLiteral("cmdSave")));
}
} // namespace

// Each test runs the real startup and passes in the steps to do once the profile window is shown.
// The startup's result is checked only after those steps have closed the window.
class FirstProfileTest : public QObject
{
    Q_OBJECT

    StartupResult start(FakeHost &host, const std::function<void(QWidget *)> &work, Drive::Boxes &boxes)
    {
        RegionalSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        // The first box of every run comes before the window does, so its answer heads the queue,
        // and the work is hooked up before runStartup is entered.
        boxes.answer(MsgResult::Ok, QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
        Drive::whenShown(QStringLiteral("FrmProfile"), work);
        return runStartup(qobject_cast<QMainWindow *>(host.mainWidget()), host);
    }

private slots:
    void initTestCase() { registerProfileWindows(); }

    void tidakDropsTheProfileAndTheProgramEnds()
    {
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        const StartupResult result = start(
            host,
            [&](QWidget *w) {
                typeWithoutKlu(w, boxes);
                boxes.answer(MsgResult::No, Asked);
                Drive::click(Drive::find(w, QStringLiteral("cmdCloseForm")));
            },
            boxes);
        // An unexpected box is reported first, with its text, since it would explain a wrong
        // result further down.
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Four answers were queued: one in start, two in typeWithoutKlu and the No. One left over
        // would mean that an expected box never came up.
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(result, StartupResult::EndProgram);
        QCOMPARE(profileRows(), 0);
    }

    void yaStoresWithTheChecksOfSimpanAndBatalStays()
    {
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        const StartupResult result = start(
            host,
            [&](QWidget *w) {
                typeWithoutKlu(w, boxes);
                // Ya with the KLU still empty: refused as Simpan refuses, the window stays.
                boxes.answer(MsgResult::Yes, Asked).answer(MsgResult::Ok, QStringLiteral("KLU Belum Diisi"));
                Drive::click(Drive::find(w, QStringLiteral("cmdCloseForm")));
                QVERIFY(w->isVisible());
                // Escape asks the same question as cmdCloseForm, so Batal is tried by key here.
                boxes.answer(MsgResult::Cancel, Asked);
                Drive::escape();
                QVERIFY(w->isVisible());
                // Neither the refused Ya nor Batal may have written a row; checked while the
                // window is still open, before the Ya that stores.
                QCOMPARE(profileRows(), 0);
                // Box 10 holds the KLU that was missing. With it filled, the same Ya passes the
                // checks and the window closes.
                Drive::typeIn(box(w, 10), QStringLiteral("12345"));
                boxes.answer(MsgResult::Yes, Asked);
                Drive::click(Drive::find(w, QStringLiteral("cmdCloseForm")));
            },
            boxes);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(result, StartupResult::Continue);
        QCOMPARE(profileRows(), 1);
        // The name typed into box 2 before the refusals must still be what is stored at the end.
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT MAJU JAYA"));
    }
};

ZZ_TEST(FirstProfileTest)
#include "firstprofile_test.moc"
