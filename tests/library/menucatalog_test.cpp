/*
 * Tests the program's menu tree and the access rights drawn from it, first in the catalog and then
 * in the database. The catalog is a flat list in which depth is given by a level number, so the
 * tree checks compare neighbouring items. The fixed list of rights keys ties the parts together:
 * the catalog must return it unchanged, and the rights table must number its rows by it. The last
 * two tests cover a program folder without the menu file and menu lines the parser has to refuse.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/MenuCatalog.h"
#include "library/core/ProgramFolder.h"
#include "library/core/cDataGateway.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The order is part of the expectation: a key's place counted from 1 is its ID_MENU in the rights
// table. mnuBPBungaDeposito, for example, is the 26th key and must have ID_MENU 26. Moving a key
// here would make the stored rights of users point at another menu.
const QStringList kRightsKeys = {
    // Pasal 21/26
    "mnuPPh21", "mnuBP21", "mnuBP21Final", "mnuBP26On21", "mnuDaftarBP21", "mnuSSPPBK21", "mnuSPT21",
    // Pasal 22
    "mnuPPh22", "mnuBP22Impor", "mnuBP22Industri", "mnuBP22Rokok", "mnuDaftarBP22", "mnuDaftarSSPMigas",
    "mnuDaftarSSPImpor", "mnuSSPPBK22", "mnuSPT22",
    // Pasal 23/26
    "mnuPPh23", "mnuBP23", "mnuBP23Final", "mnuBP26On23", "mnuDaftarBP23", "mnuSSPPBK23", "mnuSPT23",
    // Pasal 4 ayat (2)
    "mnuPPh4", "mnuBPHadiahUndian", "mnuBPBungaDeposito", "mnuBPSahamObligasi", "mnuBPSewaTanah1", "mnuBPSewaTanah2",
    "mnuBPJasaKonstruksi1", "mnuBPJasaKonstruksi2", "mnuBPBungaDiskontoObligasi", "mnuDaftarBP4",
    "mnuDaftarJmlBrutoTransSaham", "mnuDaftarBungaObligasi", "mnuSSPPBK4", "mnuSPT4", "mnuDaftarSewaTanahBangunan",
    "mnuDaftarJasaKonstruksi",
    // Pasal 15
    "mnuPPh15", "mnuBPImbalanDbyrKpdPerushPelayaranDN", "mnuBPImbalanDiprlhPerushPelayaranDN",
    "mnuBPImbalanDbyrKpdPerushPelayaranPenerbanganLN", "mnuBPImbalanDiprlhPerushPelayaranPenerbanganLN",
    "mnuBPImbalanDbyrKpdPerushPenerbanganDN", "mnuDaftarBP15", "mnuSSPPBK15", "mnuSPT15", "mnuDaftarImblnPelPenLN",
    "mnuSPTPPhPerwakilanDagang",
    // Utiliti
    "mnuSettingTarif", "mnuTabelReferensi", "mnuImporData", "mnuEksporData", "mnuHapusSPT", "mnuCetak",
    "mnuMaintainDbase", "mnuMaintainUser", "mnuLaporData", "mnuProfile", "mnuRekSSP"};

// A parent stands directly before its first child, so looking one item ahead is enough to tell a
// submenu from a leaf.
bool hasChildren(const QList<MenuItemDef> &items, int i)
{
    // The bounds test comes first, so the last item counts as childless without a read past the
    // end.
    return i + 1 < items.size() && items.at(i + 1).level > items.at(i).level;
}
} // namespace

class MenuCatalogTest : public QObject
{
    Q_OBJECT
private slots:
    void treeShape()
    {
        const QList<MenuItemDef> &items = MenuCatalog::items();
        QCOMPARE(items.size(), 134);
        int leaves = 0, subMenus = 0, separators = 0;
        QStringList tops;
        QSet<QString> names;
        for (int i = 0; i < items.size(); ++i) {
            const MenuItemDef &d = items.at(i);
            // Names must be unique because items are told apart by name here and in the rights
            // test below.
            QVERIFY2(!names.contains(d.name), qPrintable(d.name));
            names.insert(d.name);
            // The list has to start at the top level and may go down one level at a time, while it
            // may come back up by several. Level 2 directly after level 0 fails, since that item
            // would have no parent; level 0 after level 2 is fine.
            QVERIFY2(i == 0 ? d.level == 0 : d.level <= items.at(i - 1).level + 1, qPrintable(d.name));
            if (d.level == 0)
                tops << d.name;
            // Separators are sorted out before children are looked for, so each item lands in
            // exactly one of the three counts: 79 + 21 + 34 = 134.
            if (d.isSeparator()) {
                ++separators;
                QVERIFY(d.shortcut.isEmpty() && d.opens.isEmpty() && d.rightKey.isEmpty());
            } else if (hasChildren(items, i)) {
                ++subMenus;
                QVERIFY2(d.code.isEmpty() && d.opens.isEmpty() && d.shortcut.isEmpty(), qPrintable(d.name));
            } else {
                ++leaves;
            }
            // A key and its number come together or not at all; 0 stands for no right.
            QCOMPARE(d.rightKey.isEmpty(), d.rightNo == 0);
            // The same pairing holds for the variable and its value, so a value of 0 cannot be
            // given to a named variable.
            QCOMPARE(d.subKindVar.isEmpty(), d.subKindValue == 0);
        }
        QCOMPARE(leaves, 79);
        QCOMPARE(subMenus, 21);
        QCOMPARE(separators, 34);
        QCOMPARE(tops, QStringList({"mnuFile", "mnuSetting", "mnuPPh", "mnuTools", "mnuHelp"}));
    }

    void rightsKeysInTheirFixedOrder()
    {
        QCOMPARE(MenuCatalog::rightsKeys(), kRightsKeys);
        // Two keys are spelled otherwise than their items.
        for (const MenuItemDef &d : MenuCatalog::items()) {
            // The comparison is case-sensitive, and these two names differ from their keys just in
            // the first letter, so they need branches of their own before the general rule.
            if (d.name == QLatin1String("MnuImporData"))
                QCOMPARE(d.rightKey, QStringLiteral("mnuImporData"));
            else if (d.name == QLatin1String("MnuEksporData"))
                QCOMPARE(d.rightKey, QStringLiteral("mnuEksporData"));
            else if (!d.rightKey.isEmpty())
                QCOMPARE(d.rightKey, d.name);
        }
    }

    void rightsTableAfterUpkeep()
    {
        TestDb db;
        cDataGateway gw;
        Recordset rs = gw.OpenRecordset(
            QStringLiteral("SELECT ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC FROM tMenuRArIvad ORDER BY ID_MENU"));
        QCOMPARE(rs.RecordCount(), 61);
        QSet<QString> descs, seenKeys;
        QHash<QString, QString> descOf;
        int n = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            ++n;
            const QString child = rs.text(QStringLiteral("MENU_CHILD"));
            // Numbers must run from 1 without gaps; n then also serves as the index into the key
            // list.
            QCOMPARE(rs.value(QStringLiteral("ID_MENU")).toInt(), n);
            QCOMPARE(child, kRightsKeys.at(n - 1));
            const QString desc = rs.text(QStringLiteral("MENU_DESC"));
            QVERIFY2(!desc.contains(QLatin1Char('&')), qPrintable(desc));
            // Folded case makes two descriptions that differ just in capitals count as duplicates.
            QVERIFY2(!descs.contains(desc.toCaseFolded()), qPrintable(desc));
            descs.insert(desc.toCaseFolded());
            descOf.insert(child, desc);
            if (rs.isNull(QStringLiteral("MENU_PARENT"))) {
                QVERIFY2(!child.startsWith(QLatin1String("mnuBP")), qPrintable(child));
            } else {
                const QString parent = rs.text(QStringLiteral("MENU_PARENT"));
                // A parent must have come in an earlier row. The child is added to seenKeys after
                // this check, so a row naming itself as its parent fails too.
                QVERIFY2(seenKeys.contains(parent), qPrintable(child + " before " + parent));
                QVERIFY(parent.startsWith(QLatin1String("mnuPPh")));
            }
            seenKeys.insert(child);
        }
        // The loop above has already shown that the keys asked for have rows, so a Null result
        // below means a row without a parent.
        auto parentOf = [&](const QString &key) {
            return gw.Scalar(QStringLiteral("SELECT MENU_PARENT FROM tMenuRArIvad WHERE MENU_CHILD = ?"), {key});
        };
        QCOMPARE(parentOf(QStringLiteral("mnuSSPPBK21")).toString(), QStringLiteral("mnuPPh21"));
        QCOMPARE(parentOf(QStringLiteral("mnuBPBungaDeposito")).toString(), QStringLiteral("mnuPPh4"));
        QVERIFY(parentOf(QStringLiteral("mnuPPh15")).isNull());
        QVERIFY(parentOf(QStringLiteral("mnuImporData")).isNull());
        QVERIFY(parentOf(QStringLiteral("mnuRekSSP")).isNull());
        QCOMPARE(descOf.value("mnuImporData"), QStringLiteral("Impor Data"));
        QCOMPARE(descOf.value("mnuPPh4"), QStringLiteral("PPh Pasal 4 Ayat 2"));
        QCOMPARE(descOf.value("mnuBP21"), QStringLiteral("Bukti Potong PPh Pasal 21"));
        // The bracketed part keeps this text apart from that of mnuBP26On23; without it both would
        // read the same and break the uniqueness checked above.
        QCOMPARE(descOf.value("mnuBP26On21"), QStringLiteral("Bukti Potong PPh Pasal 26 (Pasal 21 Dan Atau 26)"));
        QCOMPARE(descOf.value("mnuBP26On23"), QStringLiteral("Bukti Potong PPh Pasal 26 (Pasal 23 Dan Atau 26)"));
        QCOMPARE(descOf.value("mnuSSPPBK15"),
                 QStringLiteral("Daftar Surat Setoran Pajak(SSP) / Bukti Pemindahbukuan (PBK) (Pasal 15)"));

        // A second upkeep keeps the numbers and the rights that point at them.
        gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) VALUES ('budi', 26)"));
        gw.DbUpkeep();
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tMenuRArIvad")).toInt(), 61);
        // The join follows the stored number 26 back to its key. Had the upkeep renumbered the
        // menu, another key would come back; had it dropped the right, none would.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT m.MENU_CHILD FROM tHakMenuRArIvad h JOIN tMenuRArIvad m"
                                          " ON m.ID_MENU = h.ID_MENU WHERE h.UNAME = 'budi'"))
                     .toString(),
                 QStringLiteral("mnuBPBungaDeposito"));
    }

    void noRightsWithoutTheMenuFile()
    {
        QTemporaryDir empty;
        setProgramFolder(empty.path());
        const QList<MenuRightDef> rows = MenuCatalog::rights();
        // The folder setting outlives this test, so it is put back before the check: a failing
        // QVERIFY returns at once and would leave later tests with the empty folder.
        setProgramFolder(QString());
        QVERIFY(rows.isEmpty());
    }

    void malformedLineIsRefused()
    {
        // A header and one valid item, shared by the bad cases below.
        const QStringList lines = {QStringLiteral("header"), QStringLiteral("0;mnuX;&X;;;0;;;0;;0")};
        // Another field count, a level that is no whole number from 0 (an
        // item above the top of the tree broke the menu and the rights tree),
        // a right's number that is none of the 61 keys' places.
        for (const char *bad : {"1;mnuY;Caption; with a semicolon;;;0;;;0;;0", "-1;mnuY;Y;;mnuY;1;;;0;;0",
                                "x;mnuY;Y;;;0;;;0;;0", ";mnuY;Y;;;0;;;0;;0", "99999999999;mnuY;Y;;;0;;;0;;0",
                                "1;mnuY;Y\x01;;;0;;;0;;0", "1;mnuY;Y;;mnuY;62;;;0;;0", "1;mnuY;Y;;mnuY;-1;;;0;;0",
                                "1;mnuY;Y;;mnuY;;;;0;;0", "1;mnuY;Y;;mnuY;1x;;;0;;0"}) {
            try {
                MenuCatalog::parse(lines + QStringList{QString(), QString::fromLatin1(bad)}); // after a blank line
                QFAIL(bad);
            } catch (const LibraryError &e) {
                QCOMPARE(e.description(), QStringLiteral("File menu.csv Tidak Valid (Baris Ke: 4)"));
            }
        }
        // Without the bad line the same input parses to one item, the header not counted. This
        // shows that the refusals above come from the added line.
        QCOMPARE(MenuCatalog::parse(lines).size(), 1);
    }
};

ZZ_TEST(MenuCatalogTest)
#include "menucatalog_test.moc"
