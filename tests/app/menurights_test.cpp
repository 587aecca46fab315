/*
 * Checks how the rights read at log-in become menu states and answers to "may this item be run".
 * LoadHakMenu turns the rows into numbered flags in the application state and switches the
 * matching items through the host. SetMenuPemungut and SetMenuDbyrSdr then narrow the result by
 * the kind of taxpayer. MenuRights::allows judges an item for the dispatch, apart from how the
 * menu looks, and SetOptionPasal carries the flags over to a wizard. Rights rows are made up by
 * query, so no user has to be stored.
 */
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/MenuRights.h"
#include "common/AppState.h"
#include "library/core/MenuCatalog.h"
#include "library/core/cDataGateway.h"

#include <QRadioButton>
#include <QTest>

namespace {
// The position in this list, counted from 1, is the flag number: mnuPPh21 is 1, mnuSPT21 is 7 and
// mnuRekSSP is 61. A key inserted or moved shifts the numbers behind it, and the numbers used in
// the tests below with them. Case matters: the keys mnuImporData and mnuEksporData belong to menu
// items spelled with a capital M.
const QStringList AllKeys = {"mnuPPh21",
                             "mnuBP21",
                             "mnuBP21Final",
                             "mnuBP26On21",
                             "mnuDaftarBP21",
                             "mnuSSPPBK21",
                             "mnuSPT21",
                             "mnuPPh22",
                             "mnuBP22Impor",
                             "mnuBP22Industri",
                             "mnuBP22Rokok",
                             "mnuDaftarBP22",
                             "mnuDaftarSSPMigas",
                             "mnuDaftarSSPImpor",
                             "mnuSSPPBK22",
                             "mnuSPT22",
                             "mnuPPh23",
                             "mnuBP23",
                             "mnuBP23Final",
                             "mnuBP26On23",
                             "mnuDaftarBP23",
                             "mnuSSPPBK23",
                             "mnuSPT23",
                             "mnuPPh4",
                             "mnuBPHadiahUndian",
                             "mnuBPBungaDeposito",
                             "mnuBPSahamObligasi",
                             "mnuBPSewaTanah1",
                             "mnuBPSewaTanah2",
                             "mnuBPJasaKonstruksi1",
                             "mnuBPJasaKonstruksi2",
                             "mnuBPBungaDiskontoObligasi",
                             "mnuDaftarBP4",
                             "mnuDaftarJmlBrutoTransSaham",
                             "mnuDaftarBungaObligasi",
                             "mnuSSPPBK4",
                             "mnuSPT4",
                             "mnuDaftarSewaTanahBangunan",
                             "mnuDaftarJasaKonstruksi",
                             "mnuPPh15",
                             "mnuBPImbalanDbyrKpdPerushPelayaranDN",
                             "mnuBPImbalanDiprlhPerushPelayaranDN",
                             "mnuBPImbalanDbyrKpdPerushPelayaranPenerbanganLN",
                             "mnuBPImbalanDiprlhPerushPelayaranPenerbanganLN",
                             "mnuBPImbalanDbyrKpdPerushPenerbanganDN",
                             "mnuDaftarBP15",
                             "mnuSSPPBK15",
                             "mnuSPT15",
                             "mnuDaftarImblnPelPenLN",
                             "mnuSPTPPhPerwakilanDagang",
                             "mnuSettingTarif",
                             "mnuTabelReferensi",
                             "mnuImporData",
                             "mnuEksporData",
                             "mnuHapusSPT",
                             "mnuCetak",
                             "mnuMaintainDbase",
                             "mnuMaintainUser",
                             "mnuLaporData",
                             "mnuProfile",
                             "mnuRekSSP"};

// These menus are locked as a whole until rights are loaded. LoadHakMenu opens all three as soon
// as there is a row, whichever right it holds.
const QStringList TopMenus = {"mnuSetting", "mnuPPh", "mnuTools"};

// Rights rows as the log-in reads them: one MENU_CHILD per given text, "<null>" for no value.
Recordset rightsRows(const QStringList &children)
{
    // One SELECT is written per text and the texts are bound, so no table is needed. UNION ALL
    // keeps duplicates, and the column name comes from the first SELECT.
    QStringList selects;
    QVariantList params;
    for (const QString &c : children) {
        selects << QStringLiteral("SELECT ? AS MENU_CHILD");
        // The null variant has a string type, so the row exists but its MENU_CHILD has no value.
        params << (c == QLatin1String("<null>") ? QVariant(QMetaType(QMetaType::QString)) : QVariant(c));
    }
    cDataGateway gw;
    // No texts give an open recordset without rows. That is a different case from passing nullptr
    // to LoadHakMenu, and each has a test of its own.
    if (selects.isEmpty())
        return gw.OpenRecordset(QStringLiteral("SELECT 'x' AS MENU_CHILD WHERE 0"));
    return gw.OpenRecordset(selects.join(QStringLiteral(" UNION ALL ")), params);
}

// The items under a submenu, from the menu itself.
QStringList itemsUnder(const QString &menu)
{
    QStringList names;
    const QList<MenuItemDef> &items = MenuCatalog::items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).name != menu)
            continue;
        // The table is flat and depth is told by level alone: what follows a menu belongs to it
        // until an entry at the same or a higher level appears. With levels 1, 2, 3, 2, 1 the
        // first entry owns the next three. Nested sub-menus are included, separators are not, and
        // a leaf gives an empty list.
        for (qsizetype j = i + 1; j < items.size() && items.at(j).level > items.at(i).level; ++j)
            if (!items.at(j).isSeparator())
                names << items.at(j).name;
    }
    return names;
}
} // namespace

class MenuRightsTest : public QObject
{
    Q_OBJECT
private slots:
    void keysInTheirFixedOrder()
    {
        QCOMPARE(MenuCatalog::rightsKeys(), AllKeys);
        QCOMPARE(MenuRights::flagOf(QStringLiteral("mnuRekSSP")), 61);
        // 0 means that the name is no key. The item's own spelling with a capital M is not one,
        // although mnuImporData is.
        QCOMPARE(MenuRights::flagOf(QStringLiteral("MnuImporData")), 0);
        // The way back from number to item gives the menu's spelling and not the key's, so the
        // result can be handed to the host.
        QCOMPARE(MenuRights::itemOf(53), QStringLiteral("MnuImporData"));
        QCOMPARE(MenuRights::itemOf(54), QStringLiteral("MnuEksporData"));
        QCOMPARE(MenuRights::itemOf(2), QStringLiteral("mnuBP21"));
    }

    void rightsSwitchTheirItems()
    {
        TestDb db;
        FakeHost host;
        for (const QString &m : TopMenus)
            host.setMenuEnabled(m, false);
        // Three of these seven rows count: mnuBP21 (2), mnuSPT21 (7) and mnuEksporData (54). The
        // row without a value and the unknown text are passed over, and so are MnuImporData and
        // mnubp23, which differ from keys 53 and 18 in case.
        Recordset rs =
            rightsRows({"mnuBP21", "mnuSPT21", "<null>", "MnuImporData", "mnuEksporData", "bukanKunci", "mnubp23"});
        LoadHakMenu(&rs);
        for (const QString &m : TopMenus)
            QVERIFY(host.isMenuEnabled(m));
        // Flags are indexed by key number from 1. Items without a right are switched off and not
        // just left alone.
        for (int n = 1; n <= 61; ++n) {
            const bool want = n == 2 || n == 7 || n == 54;
            QCOMPARE(App().bHakMenu[size_t(n)], want);
            QCOMPARE(host.isMenuEnabled(MenuRights::itemOf(n)), want);
        }
        QVERIFY(host.isMenuEnabled(QStringLiteral("MnuEksporData")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("MnuImporData")));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuLogin"))); // no key: untouched
    }

    void noRightsLeaveTheTopMenusLocked()
    {
        TestDb db;
        FakeHost host;
        for (const QString &m : TopMenus)
            host.setMenuEnabled(m, false);
        // Starting from all flags set shows that loading clears what an earlier user held.
        App().bHakMenu.fill(true);
        Recordset rs = rightsRows({});
        LoadHakMenu(&rs);
        for (const QString &m : TopMenus)
            QVERIFY(!host.isMenuEnabled(m));
        for (int n = 1; n <= 61; ++n) {
            QVERIFY(!App().bHakMenu[size_t(n)]);
            QVERIFY(!host.isMenuEnabled(MenuRights::itemOf(n)));
        }
    }

    void withoutRowsTheFlagsClearAndTheItemsStay()
    {
        TestDb db;
        FakeHost host;
        Recordset rs = rightsRows({"mnuBP21"});
        LoadHakMenu(&rs);
        // nullptr clears the flags and locks the three top menus, which the load before had
        // opened, but leaves the single items as they were. That is why mnuBP21 still reads as
        // enabled below while allows() already refuses it.
        LoadHakMenu(nullptr);
        for (const QString &m : TopMenus)
            QVERIFY(!host.isMenuEnabled(m));
        for (int n = 1; n <= 61; ++n)
            QVERIFY(!App().bHakMenu[size_t(n)]);
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuBP21")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuSPT21")));
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuBP21")));
    }

    void collectorKind_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("collector");
        QTest::newRow("Pemungut") << "Pemungut" << true;
        QTest::newRow("Bukan Pemungut") << "Bukan Pemungut" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other case") << "pemungut" << false;
    }

    void collectorKind()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, collector);
        TestDb db;
        FakeHost host;
        // With every key held, whatever is off afterwards was switched off by the kind of
        // taxpayer. The rights are loaded first because LoadHakMenu sets the same items from the
        // flags.
        Recordset rs = rightsRows(AllKeys);
        LoadHakMenu(&rs);
        App().strJnsWP = jenis;
        SetMenuPemungut();
        SetMenuDbyrSdr();
        // These six are for collectors. The kind has to read exactly "Pemungut"; an empty text or
        // another case counts as not being one.
        for (const char *m :
             {"mnuBP22Impor", "mnuBP22Industri", "mnuBP22Rokok", "mnuDaftarBP22", "mnuSSPPBK22", "mnuSPT22"})
            QCOMPARE(host.isMenuEnabled(QString::fromLatin1(m)), collector);
        // Reached another way than the menu, the dispatch refuses them too.
        App().bLoggedIn = true;
        for (const char *m : {"mnuBP22Impor", "mnuDaftarBP22", "mnuSPT22"})
            QCOMPARE(MenuRights::allows(QString::fromLatin1(m)), collector);
        for (const char *m : {"mnuPPh22", "mnuDaftarSSPMigas", "mnuDaftarSSPImpor"})
            QVERIFY(host.isMenuEnabled(QString::fromLatin1(m)));
        // This one goes the other way round, and it is hidden where the others are disabled.
        QCOMPARE(host.isMenuVisible(QStringLiteral("mnuDaftarSSPImporDbyrSdr")), !collector);
    }

    void dispatchFollowsTheKeyAboveTheItem()
    {
        TestDb db;
        FakeHost host;
        App().bLoggedIn = true;
        const QStringList ssp21 = itemsUnder(QStringLiteral("mnuSSPPBK21"));
        const QStringList ssp4 = itemsUnder(QStringLiteral("mnuSSPPBK4"));
        // Fixing the sizes keeps the loops below from passing on an empty list.
        QCOMPARE(ssp21.size(), 2);
        QCOMPARE(ssp4.size(), 2);
        // The items under mnuSSPPBK21 have no keys of their own, so the right for the menu above
        // decides. mnuSSPPBK4 is missing here although its family mnuPPh4 is held, which shows
        // that the family alone is not enough.
        Recordset rs = rightsRows({"mnuPPh21", "mnuSSPPBK21", "mnuPPh4", "mnuMaintainUser"});
        LoadHakMenu(&rs);
        for (const QString &item : ssp21)
            QVERIFY2(MenuRights::allows(item), qPrintable(item));
        for (const QString &item : ssp4)
            QVERIFY2(!MenuRights::allows(item), qPrintable(item)); // mnuSSPPBK4 not held
        QVERIFY(MenuRights::allows(QStringLiteral("mnuSSPPBK21")));
        QVERIFY(MenuRights::allows(QStringLiteral("mnuMaintainUser")));
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuBP21")));
        QVERIFY(!MenuRights::allows(QStringLiteral("MnuImporData")));
        for (const QString &item : itemsUnder(QStringLiteral("MnuImporData")))
            QVERIFY2(!MenuRights::allows(item), qPrintable(item));
        QVERIFY(MenuRights::allows(QStringLiteral("mnuLogin")));
        // This item has no key either, but it lies under mnuSetting, one of the locked menus. It
        // is allowed while someone is logged in and refused after the log-out below.
        QVERIFY(MenuRights::allows(QStringLiteral("MnuSettingSPT")));

        // A child right without its family's right is not reachable either.
        Recordset orphan = rightsRows({"mnuBP23"});
        // Loading again replaces the earlier rights. mnuBP23 is now held without mnuPPh23, the
        // family it belongs to.
        LoadHakMenu(&orphan);
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuBP23")));

        // Logged out: only what sits outside the locked top menus.
        LoadHakMenu(nullptr);
        // The log-in state is a separate value that LoadHakMenu is not relied on to change, so a
        // full log-out needs both steps.
        App().bLoggedIn = false;
        QVERIFY(!MenuRights::allows(QStringLiteral("MnuSettingSPT")));
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuMaintainUser")));
        QVERIFY(MenuRights::allows(QStringLiteral("mnuLogin")));
        for (const QString &item : itemsUnder(QStringLiteral("mnuHelp")))
            QVERIFY2(MenuRights::allows(item), qPrintable(item));
    }

    void wizardOptionsFollowTheFamilyRights()
    {
        TestDb db;
        QWidget wizard;
        // The buttons belong to the wizard and are deleted with it. SetOptionPasal gets just the
        // widget, so the object names are what identifies them.
        for (const char *o : {"Option3", "Option4", "Option5", "Option6", "Option7"})
            (new QRadioButton(&wizard))->setObjectName(QString::fromLatin1(o));
        auto option = [&](const char *o) { return wizard.findChild<QRadioButton *>(QString::fromLatin1(o)); };
        option("Option6")->setChecked(true);
        // Two family rights are held, and two options, Option3 and Option5, have to be open.
        // mnuBP22Impor is a right inside a family whose own key is missing, so it opens no option.
        Recordset rs = rightsRows({"mnuPPh21", "mnuPPh4", "mnuBP22Impor"});
        LoadHakMenu(&rs);
        SetOptionPasal(&wizard);
        QVERIFY(option("Option5")->isEnabled());
        QVERIFY(!option("Option6")->isEnabled());
        QVERIFY(!option("Option7")->isEnabled());
        QVERIFY(option("Option3")->isEnabled());
        QVERIFY(!option("Option4")->isEnabled());
        QVERIFY(option("Option6")->isChecked()); // the choice is not changed
    }
};

ZZ_TEST(MenuRightsTest)
#include "menurights_test.moc"
