/*
 * Fills the test database with one period's data for tests that read or print the return. The
 * certificates go in as plain INSERTs, past the record classes, so none of their checks or
 * calculations run and each amount is exactly what is written here. The return itself goes through
 * cF113201 and is recalculated and saved like a real one. A certificate's cells are built by
 * laying its amounts over the counterparty's cells and then handed on for the insert. The steps
 * run in the order profile, certificates, return, so the certificates are already stored when the
 * return is recalculated.
 */
#pragma once
#include "tests/pph21/Pph21Fixture.h"

#include "library/core/cDataGateway.h"
#include "library/pph21/cF113201.h"

#include <QHash>
#include <QStringList>

// The return fixture of May 2007, revision 0: certificates stored with their
// taxes as given (direct rows), a draft that must be ignored, and the profile
// that the printed documents show.
namespace ReturnFixture {
using namespace Pph21Fixture;

// One stored certificate; cells by column name.
inline void certificate(const QString &table, const QString &noBukti, const QHash<QString, QVariant> &cells,
                        int revision = Revision, int month = Month)
{
    // The document kind follows from the table; every table other than the first two gets 04,
    // which here means F113308_A. Another table needs its own case, or it is stored under 04 as
    // well.
    const QString jenis = table == QLatin1String("F113301")   ? QStringLiteral("02")
                          : table == QLatin1String("F113302") ? QStringLiteral("03")
                                                              : QStringLiteral("04");
    // These ten names and the ten values below are paired by position, so a column added to one
    // list must be added at the same place in the other.
    QStringList cols = {"NPWP",    "KD_FORM",        "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
                        "NOBUKTI", "KD_JENIS_PAJAK", "NmWP",          "ALM"};
    QVariantList values = {Npwp,
                           table,
                           jenis,
                           month,
                           Year,
                           revision,
                           noBukti,
                           QStringLiteral("111"),
                           QStringLiteral("PT ZUZO"),
                           QStringLiteral("JL. MERDEKA 1")};
    QStringList marks(cols.size(), QStringLiteral("?"));
    // A QHash has no fixed order, so name, value and mark are appended in the same pass to keep
    // them aligned. A cell that repeats one of the ten fixed columns would name that column twice
    // in the INSERT.
    for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
        cols << QLatin1Char('"') + it.key() + QLatin1Char('"');
        values << it.value();
        marks << QStringLiteral("?");
    }
    cDataGateway gw;
    // Placeholders can bind only values, so the table and column names are put into the text, in
    // double quotes; the values themselves are all bound.
    gw.ExecSQL(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                   .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

inline QHash<QString, QVariant> party(const char *npwp, const char *name, const char *address, int day)
{
    // The date is kept as ISO text, so day 10 becomes 2007-05-10.
    return {{"NPWPLT", QString::fromLatin1(npwp)},
            {"NmWPLT", QString::fromLatin1(name)},
            {"ALMLT", QString::fromLatin1(address)},
            {"Dtp", QDate(Year, Month, day).toString(Qt::ISODate)}};
}

// Takes the first set by value, so the caller's stays as it was; where both hold a cell, the one
// from the second set wins.
inline QHash<QString, QVariant> with(QHash<QString, QVariant> h, const QHash<QString, QVariant> &more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        h.insert(it.key(), it.value());
    return h;
}

inline void profile()
{
    // Old rows are deleted first, so exactly one profile is left however often this runs. The
    // ampersand and the angle brackets in the texts have to be escaped wherever they end up in
    // markup.
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT2126, JbtnPjSPT2126)"
                              " VALUES (?, ?, ?, ?, ?, ?)"),
               {Npwp, QStringLiteral("PT ZUZO & ANAK"), QStringLiteral("JL. MERDEKA 1 <BLOK A>"),
                QStringLiteral("JAKARTA"), QStringLiteral("SITI RAHAYU"), QStringLiteral("DIREKTUR KEUANGAN")});
}

inline void certificates()
{
    certificate("F113301", "BP21-001",
                with(party("011111111111000", "ANDI", "JL. MELATI 1", 10),
                     {{"B13", 1650000}, {"B16", 34833}, {"Cmb1", 0}, {"JmlB6", 34833}}));
    // Two rows of one certificate: 1,750,000 + 750,000 make the total of 2,500,000. The total is
    // typed in as well, so a changed tax needs its JmlB6 changed by hand.
    certificate("F113301", "BP21-002",
                with(party("022222222222000", "BUDI", "JL. MAWAR 2", 12), {{"B33", 30000000},
                                                                           {"B35", "5.00"},
                                                                           {"B36", 1750000},
                                                                           {"B93", 10000000},
                                                                           {"B95", "15.00"},
                                                                           {"B96", 750000},
                                                                           {"JmlB6", 2500000}}));
    certificate("F113301", "BP21-003",
                with(party("033333333333000", "CITRA", "JL. KENANGA 3", 15),
                     {{"B83", 5000000}, {"B85", "5.00"}, {"B86", 250000}, {"Cmb8", 2}, {"JmlB6", 250000}}));
    certificate("F113301", "BP21-004",
                with(party("", "DEWI", "JL. ANGGREK 4", 20),
                     {{"B63", 3000000}, {"B65", "3.00"}, {"B66", 90000}, {"JmlB6", 90000}}));
    certificate("F113302", "BP21F-001",
                with(party("044444444444000", "EKO", "JL. DAHLIA 5", 21),
                     {{"B13", 150000000}, {"B15", 13750000}, {"JmlB5", 13750000}}));
    certificate("F113302", "BP21F-002",
                with(party("055555555555000", "FAJAR", "JL. TULIP 6", 22),
                     {{"B23", 2000000}, {"B24", "15.00"}, {"B25", 300000}, {"JmlB5", 300000}}));
    certificate("F113308_A", "BP26-001",
                with(party("", "JOHN SMITH", "10 DOWNING ST, LONDON", 23),
                     {{"A52", 10000000}, {"A54", "20.00"}, {"A55", 2000000}, {"JmlA5", 2000000}}));
    certificate("F113308_A", "BP26-002",
                with(party("", "MARIE CURIE", "RUE DE RIVOLI, PARIS", 24),
                     {{"A62", 5000000}, {"A64", "10.00"}, {"A65", 500000}, {"JmlA5", 500000}}));
    // A draft left behind by an editor: never counted.
    certificate("F113301", Draft,
                with(party("", "DRAFT", "", 25), {{"B33", 99000000}, {"B36", 4950000}, {"JmlB6", 4950000}}));
}

// The return of the period, new, typed rows filled, saved.
inline void storeReturn()
{
    // The period's month plus one gives 1 June 2007; this works because Month is 5, as month 13
    // would make an invalid date.
    cF113201 r;
    r.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), Month, Year, Revision, QStringLiteral("-"),
             QStringLiteral("111"), QStringLiteral("PT ZUZO & ANAK"), QStringLiteral("JL. MERDEKA 1 <BLOK A>"),
             QDate(Year, Month + 1, 1), QDate(Year, Month, 3));
    r.set(QStringLiteral("B13"), 12);
    r.set(QStringLiteral("B14"), qint64(60000000));
    r.set(QStringLiteral("B15"), qint64(1500000));
    r.set(QStringLiteral("JmlB175"), qint64(100000));
    r.LetDtB(QDate(Year, 6, 10));
    r.LetTglLapor(QDate(Year, 6, 15));
    // Recalculated after the last typed value and before the save, so that the stored return holds
    // totals that match its rows.
    r.Recalc(1);
    r.SaveRecord();
}

inline void all()
{
    profile();
    certificates();
    storeReturn();
}
} // namespace ReturnFixture
