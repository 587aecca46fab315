/*
 * Sums a period's other services from its stored certificates and finds their net percentage and
 * name in the service lists. of() groups by list digit and code, and kind() joins the two into the
 * form a period keeps. describe() takes such a kind apart again to find the list and the code, so
 * both rest on codesCarryDigit and must agree.
 */
#include "library/pph23/Pph23Services.h"

#include "library/pph23/Pph23Regulations.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph23/TarifJasa.h"

#include "library/core/Scaled.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"

#include <QDate>
#include <map>
#include <utility>

QString Pph23Services::Service::kind(int month, int year) const
{
    return Pph23Regulations::codesCarryDigit(month, year) ? code + QString::number(digit) : code;
}

QList<Pph23Services::Service> Pph23Services::of(const QString &npwp, int month, int year, int revision)
{
    cDataGateway gw;
    const Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT A8a2, A8b2, A8c2, Dtp, A8a3, A8a6, A8b3, A8b6, A8c3, A8c6 FROM %1"
                       " WHERE NPWP = ? AND KD_FORM = 'F113306' AND JENIS_DOKUMEN = '03' AND MS_PAJAK = ?"
                       " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '114'")
            .arg(Pph23Totals::pasal23().table()),
        {npwp.trimmed(), month, year, revision});
    // The key holds the digit as well as the code, because one period can mix lists: in April
    // 2007, code 05 on certificates of 5 and 20 April gives two entries, with the kinds 051 and
    // 052. The map also sorts the result by digit, then code.
    std::map<std::pair<int, QString>, Service> found;
    Recordset r = rs;
    for (r.MoveFirst(); !r.IsEOF(); r.MoveNext()) {
        const QDate date = QDate::fromString(r.text(QStringLiteral("Dtp")).left(10), Qt::ISODate);
        // A date that cannot be read counts as the first day of the period.
        const int digit = Pph23Regulations::forDate(date.isValid() ? date : QDate(year, month, 1)).digit;
        for (const char *sub : {"a", "b", "c"}) {
            const QString x = QStringLiteral("A8") + QString::fromLatin1(sub);
            QString code = r.text(x + QLatin1Char('2')).trimmed();
            // Amounts entered without a code are gathered under 00 and so are not lost from the
            // sums.
            if (code.isEmpty())
                code = QStringLiteral("00");
            Service &s = found[{digit, code}];
            s.digit = digit;
            s.code = code;
            const QString what =
                QStringLiteral("jasa lain %1 masa pajak %2").arg(code, StoredValue::periodText(month, year, revision));
            s.gross = StoredValue::add(s.gross, r.amount(x + QLatin1Char('3')), what);
            s.tax = StoredValue::add(s.tax, r.amount(x + QLatin1Char('6')), what);
        }
    }
    QList<Service> out;
    // Blank service rows were grouped as well; entries with neither gross nor tax are dropped
    // here.
    for (const auto &[key, s] : found)
        if (s.gross != 0 || s.tax != 0)
            out << s;
    return out;
}

qint64 Pph23Services::netPercent(const Service &s)
{
    const Pph23Regulations::Regulation *reg = Pph23Regulations::byDigit(s.digit);
    if (!reg || s.code == QLatin1String("00"))
        return 0;
    // The list of the regulation's own day is read, since the digit and not the certificate date
    // names the list.
    Recordset list = TarifJasa::list(reg->day, reg->month, reg->year);
    for (list.MoveFirst(); !list.IsEOF(); list.MoveNext())
        if (list.text(QStringLiteral("KODE_KOMODITI")) == s.code)
            return Scaled::readOr0(list.value(QStringLiteral("TARIF_NETTO")), 2);
    return 0;
}

namespace {
// Gives an empty name when the list of that day lacks the code.
QString nameIn(const QDate &listDate, const QString &code)
{
    Recordset list = TarifJasa::list(listDate.day(), listDate.month(), listDate.year());
    for (list.MoveFirst(); !list.IsEOF(); list.MoveNext())
        if (list.text(QStringLiteral("KODE_KOMODITI")) == code)
            return list.text(QStringLiteral("NAMA_KOMODITI")).trimmed();
    return QString();
}
} // namespace

QString Pph23Services::describe(const QString &kind, int month, int year, bool rowA)
{
    const Pph23Regulations::Regulation &period = Pph23Regulations::forPeriod(month, year);
    // Must come before the code handling, which would take the last character of this text for a
    // list digit.
    if (rowA && kind == period.genericText())
        return kind;
    if (kind.isEmpty() || kind == QLatin1String("00"))
        return QString();
    if (!Pph23Regulations::codesCarryDigit(month, year))
        return nameIn(QDate(year, month, 1), kind);
    // The check above ensures that kind is not empty, as back() requires. For 052 the last digit
    // selects list 2 and the code looked up is 05; a last character other than 0, 1 or 2 gives an
    // empty name.
    const QChar last = kind.back();
    const Pph23Regulations::Regulation *reg = last.isDigit() ? Pph23Regulations::byDigit(last.digitValue()) : nullptr;
    if (!reg)
        return QString();
    return nameIn(reg->listDate(), kind.chopped(1));
}
