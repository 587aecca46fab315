// The entry rules of the tariff window's boxes, driven by keys and clicks:
// the key filter, the entry and display forms, the checks on leaving in order
// with their messages, and nothing checked while viewing.
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/tariffs/TariffFixture.h"

#include "tariffs/FrmSettingTarif.h"

#include <QPushButton>
#include <QTabWidget>

using namespace TariffFix;

namespace {
// Gives the position of a pasal in the list, for example 3 for 21. Any other number falls back to
// 0, the tab of 4.
int tabOf(int pasal)
{
    // The order must follow the tabs of SSTab2, and the loop limit must follow the length of this
    // list.
    const int tabs[] = {4, 15, 17, 21, 22, 23, 26};
    for (int i = 0; i < 7; ++i)
        if (tabs[i] == pasal)
            return i;
    return 0;
}

// A negative index stands for txtKoperasi whatever the pasal is; the pasal then only chooses the
// tab to open.
QLineEdit *boxOf(FrmSettingTarif *w, int pasal, int index)
{
    return index < 0 ? w->txtKoperasi : w->box(pasal, index);
}
} // namespace

// Boxes take input only after Ubah is clicked, so the tests of entry begin with it. Leaving a box
// is what triggers its check: an accepted value changes to its display form, a refused one raises
// a message and keeps both the focus and the typed text.
class TariffBoxesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row types into one box and leaves it with Tab. The rates are tried at both ends of
    // their range, the bounds against the layer before them, and the boxes with looser rules with
    // a 0.
    void leavingABox_data()
    {
        QTest::addColumn<int>("pasal");
        QTest::addColumn<int>("index"); // -1: txtKoperasi
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("shown");   // after leaving (accepted) or in the box (refused)
        const QString above = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
        const QString zero = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");
        const QString layer = QStringLiteral("Lapisan Penghasilan Tidak Valid");
        const QString nan = QStringLiteral("Nilai Harus Berupa Angka");
        QTest::newRow("100") << 23 << 0 << "100" << above << "100";
        // The highest rate that two decimals allow below 100.
        QTest::newRow("99,99") << 23 << 0 << "99,99"
                               << ""
                               << "99,99";
        QTest::newRow("0") << 23 << 0 << "0" << zero << "0";
        QTest::newRow("0,00") << 23 << 0 << "0,00" << zero << "0,00";
        // Not zero as typed, but 0,00 once rounded to two decimals, so it is refused. The box
        // keeps the unrounded text.
        QTest::newRow("0,004") << 23 << 0 << "0,004" << zero << "0,004";
        QTest::newRow("0,01") << 23 << 0 << "0,01"
                              << ""
                              << "0,01";
        QTest::newRow("2,5") << 23 << 0 << "2,5"
                             << ""
                             << "2,50";
        // Rounded to two decimals, not cut: cutting would show 0,12.
        QTest::newRow("0,126") << 23 << 0 << "0,126"
                               << ""
                               << "0,13";
        QTest::newRow("20") << 4 << 1 << "20"
                            << ""
                            << "20,00";
        // This box and the shipping rate below accept the 0 that other rates refuse.
        QTest::newRow("0 in the first severance layer") << 21 << 5 << "0"
                                                        << ""
                                                        << "0,00";
        QTest::newRow("0 in a shipping rate") << 15 << 2 << "0"
                                              << ""
                                              << "0,00";
        // The filter drops the point instead of reading it as a decimal sign, so 1.5 becomes 15.
        QTest::newRow("keys: point, minus, letter dropped") << 22 << 1 << "1.5-a"
                                                            << ""
                                                            << "15,00";
        // The comma passes the key filter, so only the check on leaving can find that there is no
        // number.
        QTest::newRow("lone comma") << 26 << 3 << "," << nan << ",";
        // The bound before is 25000000. Equal is accepted, and one less, in the next row, is
        // refused.
        QTest::newRow("bound equal to the one before") << 17 << 7 << "25000000"
                                                       << ""
                                                       << "25.000.000";
        QTest::newRow("bound below the one before") << 17 << 7 << "24999999" << layer << "24999999";
        QTest::newRow("bound with a fraction") << 21 << 12 << "999,6" << layer << "999,6";
        // A half goes up to 25000001; rounding to the even neighbour would give 25000000.
        QTest::newRow("bound rounded up") << 21 << 11 << "25000000,5"
                                          << ""
                                          << "25.000.001";
        // Larger than the bounds that follow it and still accepted, since a bound is compared only
        // with the one before and the first has none.
        QTest::newRow("first bound: any number") << 17 << 5 << "300000000"
                                                 << ""
                                                 << "300.000.000";
        QTest::newRow("koperasi") << 23 << -1 << "240000"
                                  << ""
                                  << "240.000";
        QTest::newRow("koperasi 0") << 23 << -1 << "0"
                                    << ""
                                    << "0";
        // Rounded to a whole number first and grouped afterwards: 999,6 becomes 1000 and then
        // 1.000.
        QTest::newRow("koperasi with a fraction") << 23 << -1 << "999,6"
                                                  << ""
                                                  << "1.000";
    }
    void leavingABox()
    {
        QFETCH(int, pasal);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = show(new FrmSettingTarif);
        click(w->cmdUbah);
        w->SSTab2->setCurrentIndex(tabOf(pasal));
        settle();
        QLineEdit *b = boxOf(w, pasal, index);
        typeInto(b, typed);
        // The answer has to be queued before Tab, because the message comes up while the box is
        // being left.
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        key(Qt::Key_Tab);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        if (!message.isEmpty())
            QCOMPARE(script.shown().first().title, QStringLiteral("INFORMASI"));
        // The focus stays in the box exactly when a message is expected, so one comparison covers
        // both outcomes.
        QCOMPARE(focused() == b, !message.isEmpty());
        QCOMPARE(b->text(), shown);
        w->closeWindow();
    }

    void enteringShowsThePlainNumberSelected()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = show(new FrmSettingTarif);
        click(w->cmdUbah);
        w->SSTab2->setCurrentIndex(tabOf(22));
        QLineEdit *b = w->box(22, 0);
        typeInto(b, QStringLiteral("2,5"));
        key(Qt::Key_Tab);
        QCOMPARE(b->text(), QStringLiteral("2,50"));
        // Coming back turns 2,50 into 2,5 again and selects it, so that the next key replaces the
        // whole value.
        click(b);
        QCOMPARE(b->text(), QStringLiteral("2,5"));
        QCOMPARE(b->selectedText(), QStringLiteral("2,5"));
        QCOMPARE(b->maxLength(), 5);
        // A bound: plain while entered (15 characters), grouped once left (19).
        w->SSTab2->setCurrentIndex(tabOf(17));
        QLineEdit *bound = w->box(17, 8);
        click(bound);
        QCOMPARE(bound->text(), QStringLiteral("50000000"));
        QCOMPARE(bound->selectedText(), QStringLiteral("50000000"));
        // Fifteen digits take four points when grouped, which gives the 19 characters allowed
        // after leaving. The limit has to grow before the grouped text is set, because QLineEdit
        // cuts text to its maximum length.
        QCOMPARE(bound->maxLength(), 15);
        // Sixteen digits replace the selected text, and the last one is dropped.
        type(QStringLiteral("1234567890123456"));
        QCOMPARE(bound->text(), QStringLiteral("123456789012345"));
        key(Qt::Key_Tab);
        QCOMPARE(bound->text(), QStringLiteral("123.456.789.012.345"));
        QCOMPARE(bound->maxLength(), 19);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        w->closeWindow();
    }

    void enterInAnEmptyBoxWritesZeroAndMovesOn()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = show(new FrmSettingTarif);
        click(w->cmdUbah);
        QLineEdit *b = w->box(4, 6);
        click(b);
        // One Backspace is enough, because the click has selected the whole content.
        key(Qt::Key_Backspace);
        QCOMPARE(b->text(), QString());
        script.answer(MsgResult::Ok, QStringLiteral("Lebih Kecil Atau Sama Dengan 0 %"));
        // The 0 written by Enter goes through the same check as a typed one. This rate may not be
        // 0, so the box keeps it together with the focus.
        key(Qt::Key_Return);
        QCOMPARE(b->text(), QStringLiteral("0"));
        QCOMPARE(focused(), b);
        // Enter in a filled box moves on as Tab does.
        type(QStringLiteral("12"));
        // Key_Enter is the key of the number pad; it must act as Key_Return does above.
        key(Qt::Key_Enter);
        QCOMPARE(focused(), w->box(4, 7));
        QCOMPARE(b->text(), QStringLiteral("12,00"));
        // An emptied first bound is refused and keeps the focus; so is a click on Simpan.
        w->SSTab2->setCurrentIndex(tabOf(21));
        QLineEdit *first = w->box(21, 10);
        click(first);
        key(Qt::Key_Backspace);
        // Leaving by mouse writes no 0, so the box is still blank and is refused as not being a
        // number.
        script.answer(MsgResult::Ok, QStringLiteral("Nilai Harus Berupa Angka"));
        click(w->cmdSimpan);
        QCOMPARE(focused(), first);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        // Tutup closes without a check.
        click(w->cmdClose);
        QVERIFY(w.isNull() || w->isClosed());
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    void nothingIsCheckedWhileViewing()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        // A rate above 100 would be refused if leaving the box checked it. It has to be stored
        // before the window opens, so that the box shows it.
        exec(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = '150.00' WHERE ITEM_PENGHASILAN = 'A15'"));
        QPointer<FrmSettingTarif> w = show(new FrmSettingTarif);
        w->SSTab2->setCurrentIndex(tabOf(23));
        QLineEdit *b = w->box(23, 0);
        click(b);
        // The click keeps the display form; the plain form for entry would be 150.
        QCOMPARE(b->text(), QStringLiteral("150,00"));
        type(QStringLiteral("9"));
        QCOMPARE(b->text(), QStringLiteral("150,00"));
        key(Qt::Key_Return);
        QCOMPARE(focused(), b); // Enter moves nothing while viewing
        // Tab still moves on, even past a rate that would be refused while editing.
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w->box(23, 1));
        QVERIFY2(script.failures().isEmpty() && script.shown().isEmpty(), qPrintable(failures(script)));
        w->closeWindow();
    }
};
ZZ_TEST(TariffBoxesTest)
#include "tariff_boxes_test.moc"
