#pragma once
// The Pasal 21 certificate the save benchmarks make as its window makes it,
// the yardstick beside every family's saves: wages from the PTKP dialog, a
// prize row, an expert's fee.
#include "library/pph21/cF113301.h"

#include <QDate>
#include <QElapsedTimer>
#include <QString>

// The rows typed into draft i, recomputed, and the certificate's number.
inline void typePph21(cF113301 &r, int i)
{
    r.LetOPTPTKP1(1);
    r.LetJMLHARIKERJA(20);
    r.LetB13(1500000 + i);
    r.LetB16(r.GetPPhPTKP(r.GetPTKPStatus(13200000, 1200000, 0, 1), 1500000 + i, 0, 20, 0, 0, 13200000));
    r.LetB33(30000000 + i);
    r.LetB93(10000000);
    r.Recalc(1);
    r.LetNoBukti(QStringLiteral("%1/PPh21/2007").arg(i + 1, 6, 10, QLatin1Char('0')));
}

// Employee i of 05/2007 on the draft, then the rows (typePph21).
inline void typePph21Employee(cF113301 &r, int i)
{
    r.LetTanggal(QDate(2007, 5, 1 + i % 28));
    r.LetNPWPLT(QStringLiteral("000000000000000"));
    r.LetNmWPLT(QStringLiteral("PEGAWAI %1").arg(i));
    r.LetALMLT(QStringLiteral("JL. MAWAR %1").arg(i));
    typePph21(r, i);
}

// The save alone on the clock, added to *saveNs; gives its nanoseconds.
inline qint64 timedSave(CertificateRecord &r, qint64 *saveNs)
{
    QElapsedTimer t;
    t.start();
    r.SaveRecord();
    const qint64 ns = t.nsecsElapsed();
    *saveNs += ns;
    return ns;
}
