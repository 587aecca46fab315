#pragma once
#include "tests/pph21/ReturnFixture.h"

#include "library/core/cDataGateway.h"
#include "library/printing/PrintSource.h"

// The May 2007 period of the return fixture, with certificates numbered in the
// family's format for the range of running numbers.
namespace PrintFixture {
using namespace ReturnFixture;

inline void suffix(int pasal, const QVariant &formatString)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {pasal});
    gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (?, '1', ?)"),
               {pasal, formatString});
}

inline void numbered(const QString &table, const QString &noBukti, int revision = Revision, int month = Month)
{
    certificate(table, noBukti, party("011111111111000", "ANDI", "JL. MELATI 1", 10), revision, month);
}

// A row of a test table with the document columns (other families' tables).
inline void documentRow(const QString &table, const QString &kdJenisPajak, const QString &kdForm, const QString &jenis,
                        const QString &noBukti, int revision = Revision)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO \"%1\" (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                              " NOBUKTI, KD_JENIS_PAJAK) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(table),
               {Npwp, kdForm, jenis, Month, Year, revision, noBukti, kdJenisPajak});
}

inline void documentTable(const QString &table)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("CREATE TABLE \"%1\" (NPWP TEXT, KD_FORM TEXT, JENIS_DOKUMEN TEXT, MS_PAJAK INTEGER,"
                              " TH_PAJAK INTEGER, KD_PEMBETULAN_KE INTEGER, NOBUKTI TEXT, KD_JENIS_PAJAK TEXT)")
                   .arg(table));
}

// The stored return with the certificates of the range: in it 000001, 00000A
// (six characters of any kind) and 000010 of F113301, 000003 of F113302 and
// 000002 of F113308_A; out of it 000011, a five-character 00005 and a number
// with another suffix; one more in revision 1 and one in June.
inline void rangePeriod()
{
    profile();
    storeReturn();
    suffix(21, QStringLiteral(" /PPH21 "));
    for (const char *n :
         {"000001/PPH21", "00000A/PPH21", "000010/PPH21", "000011/PPH21", "00005/PPH21", "000004/PPH23"})
        numbered(QStringLiteral("F113301"), QString::fromLatin1(n));
    numbered(QStringLiteral("F113302"), QStringLiteral("000003/PPH21"));
    numbered(QStringLiteral("F113308_A"), QStringLiteral("000002/PPH21"));
    numbered(QStringLiteral("F113301"), QStringLiteral("000006/PPH21"), 1);
    numbered(QStringLiteral("F113301"), QStringLiteral("000007/PPH21"), Revision, 6);
    certificate(QStringLiteral("F113301"), Draft, party("", "DRAFT", "", 25));
}
} // namespace PrintFixture

#include "tests/support/TestDb.h"

#include <QTest>
#include <functional>
#include <memory>

// One database for the rows of a data-driven test that only read it: made
// and filled at the test function's first row, dropped when another function
// starts (call keep() from init()).
class SharedDb
{
public:
    void keep()
    {
        if (m_owner != QString::fromLatin1(QTest::currentTestFunction()))
            drop();
    }
    void use(const std::function<void()> &fill)
    {
        if (m_db)
            return;
        m_db = std::make_unique<TestDb>();
        m_owner = QString::fromLatin1(QTest::currentTestFunction());
        fill();
    }
    void drop()
    {
        m_db.reset();
        m_owner.clear();
        PrintSources::setExtra({});
    }

private:
    std::unique_ptr<TestDb> m_db;
    QString m_owner;
};
