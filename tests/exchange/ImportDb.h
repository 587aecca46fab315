/*
 * Puts into the test database what an import must find there before its lines can be stored: a
 * taxpayer profile, tax returns and reference rows. all() stores the profile, the Pasal 21, 4 and
 * 23 returns and the references; tests of Pasal 22 or 15 call paymentReturns() as well. The
 * helpers open their own gateway or record object and are handed no connection, so the test
 * database must be in place before the first call. cell() and count() then read back what was
 * stored.
 */
#pragma once
#include "tests/support/TestDb.h"

#include "library/core/cDataGateway.h"
#include "library/pph15/cF113205.h"
#include "library/pph21/cF113201.h"
#include "library/pph22/cF113202.h"
#include "library/pph23/cF113203.h"
#include "library/pph4/cF113204.h"

#include <QDate>

// The period the storing tests import into: 05/2007 revision 0 of the
// taxpayer 092542943407000, its returns stored, one exchange and one
// counterparty registered.
namespace ImportDb {
inline const QString Npwp = QStringLiteral("092542943407000");

// The table is emptied first, so the profile inserted here is the single row however often this
// runs.
inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QStringLiteral("JAKARTA"),
         QStringLiteral("Pemungut")});
}

inline void returns(int revision = 0)
{
    cF113201 r21;
    r21.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, qint16(revision), QStringLiteral("-"),
               QStringLiteral("111"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
               QDate(2007, 5, 3));
    r21.Recalc(1);
    r21.SaveRecord();
    cF113204 r4;
    r4.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, qint16(revision), QStringLiteral("-"),
              QStringLiteral("113"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
              QDate(2007, 5, 3));
    r4.Recalc(1);
    r4.SaveRecord();
    // Pasal 23 takes its dates in another order than the two returns above: 3 May stands before
    // the name and 1 June comes last. Copying a call from one class to another would swap them.
    cF113203 r23;
    r23.AddNew(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2007, qint16(revision), QStringLiteral("-"),
               QStringLiteral("114"), QDate(2007, 5, 3), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
               QDate(2007, 6, 1));
    r23.Recalc(1);
    r23.SaveRecord();
}

// The Pasal 22 and Pasal 15 returns of the period.
inline void paymentReturns()
{
    cF113202 r22;
    r22.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
               QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
               QDate(2007, 5, 3), QStringLiteral("Pemungut"));
    r22.OpenRecord(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    r22.Recalc(1);
    r22.InitNew();
    r22.SaveRecord();
    cF113205 r15;
    r15.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, 0, QDate(2007, 6, 1), QDate(2007, 5, 3),
               QStringLiteral("JL. MERDEKA 1"));
    r15.Recalc(1);
    r15.SaveRecord();
}

// BURSA EFEK JAKARTA is the exchange that ImportFixtures::line() writes on an F113311 line, so the
// two texts must stay alike.
inline void references()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO REF_BURSA (ID, BURSA) VALUES (1, 'BURSA EFEK JAKARTA')"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER, JENIS_WP_PARTNER)"
                       " VALUES ('010000131093000', 'PT LAMA', 'JL. LAMA', 2)"));
}

inline void all()
{
    profile();
    returns();
    references();
}

// Table and column are identifiers, which cannot be bound as parameters, so they are put into the
// SQL text; the number is bound.
inline QVariant cell(const QString &table, const QString &noBukti, const QString &column)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE NOBUKTI = ?").arg(column, table), {noBukti});
}

inline qint64 count(const QString &sql, const QVariantList &params = {})
{
    cDataGateway gw;
    return gw.Scalar(sql, params).toLongLong();
}
} // namespace ImportDb
