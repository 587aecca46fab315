#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/RowsModel.h"
#include "library/core/LibraryError.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace {
// Three rows of two columns whose row 1 cannot be read (a lost connection,
// a row deleted by another user while the grid was open).
class FlakyRows : public RowsModel
{
public:
    FlakyRows() : RowsModel({QStringLiteral("NPWP"), QStringLiteral("Nama")}, nullptr) {}
    QString cell(int row, int column) const override
    {
        if (row == 1)
            throw LibraryError(QStringLiteral("database is locked"));
        return QStringLiteral("%1/%2").arg(row).arg(column);
    }

protected:
    int count() const override { return 3; }
};
} // namespace

class RowsModelTest : public QObject
{
    Q_OBJECT
private slots:
    void aCellThatCannotBeReadIsDrawnEmpty()
    {
        FlakyRows rows;
        QTableView view;
        view.setModel(&rows);
        view.resize(400, 200);
        Drive::show(&view);
        view.grab(); // paints every cell, the unreadable ones among them

        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(rows.columnCount(), 2);
        QCOMPARE(rows.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nama"));
        QCOMPARE(rows.data(rows.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("0/1"));
        QCOMPARE(rows.data(rows.index(1, 0), Qt::DisplayRole).toString(), QString());
        QCOMPARE(rows.data(rows.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("2/0"));
        QVERIFY(!rows.data(rows.index(0, 0), Qt::TextAlignmentRole).isValid());
    }
};

ZZ_TEST(RowsModelTest)
#include "rowsmodel_test.moc"
