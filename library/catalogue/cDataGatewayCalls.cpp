/*
 * Passes gateway calls on to the modules that answer them, with arguments and results unchanged
 * and no state kept here. The two reference lists share the same RefJasa functions and differ only
 * in the key, Per178 or Per70, so the key must agree with the method's name. RegulationAt alone
 * does work of its own, turning the regulation found for a date into a text code.
 */
#include "library/core/cDataGateway.h"

#include "library/counterparties/KomoditiMigas.h"
#include "library/documents/NoBukti.h"
#include "library/pph21/PtkpTables.h"
#include "library/pph23/TarifJasa.h"
#include "library/tariffs/RefJasa.h"

// The gateway's calls that the rooms above the core answer: reference lists,
// certificate numbers, the PTKP and minimum-wage periods, the services' rates.

bool cDataGateway::IsRefJasa178Ada()
{
    return RefJasa::isPresent(RefJasa::Per178);
}
void cDataGateway::ResetRefJasa178()
{
    RefJasa::reset(RefJasa::Per178);
}
void cDataGateway::AddRefJasa178(const QString &line)
{
    RefJasa::addLine(RefJasa::Per178, line);
}
bool cDataGateway::IsRefJasa70Ada()
{
    return RefJasa::isPresent(RefJasa::Per70);
}
void cDataGateway::ResetRefJasa70()
{
    RefJasa::reset(RefJasa::Per70);
}
void cDataGateway::AddRefJasa70(const QString &line)
{
    RefJasa::addLine(RefJasa::Per70, line);
}

QStringList cDataGateway::GetSettingNoBukti(int pasal)
{
    return NoBukti::settingFor(pasal);
}

Recordset cDataGateway::GetDaftarKomoditi()
{
    return KomoditiMigas::list();
}

bool cDataGateway::IsKomoditiBaru(const QString &strKomoditi)
{
    return KomoditiMigas::isNew(strKomoditi);
}

void cDataGateway::SimpanKomoditi(const QString &strKomoditi, const QString &strTarif, bool bAdEdit,
                                  const QString &strLama)
{
    KomoditiMigas::save(strKomoditi, strTarif, bAdEdit, strLama);
}

Recordset cDataGateway::GetPTKP(const QDate &date)
{
    return PtkpTables::ptkpRows(date);
}

Recordset cDataGateway::GetUMP(const QDate &date)
{
    return PtkpTables::umpRows(date);
}

Recordset cDataGateway::GetTarifJasa(int day, int month, int year)
{
    return TarifJasa::list(day, month, year);
}

QString cDataGateway::RegulationAt(const QDate &date)
{
    switch (TarifJasa::at(date)) {
    case TarifJasa::Regulation::Kep170:
        return QStringLiteral("KEP170");
    case TarifJasa::Regulation::Per178:
        return QStringLiteral("PER178");
    case TarifJasa::Regulation::Per70:
        // Leaves the switch for the return below, which also answers for a value that has no case:
        // an enumerator added to Regulation but not handled here would come out as PER70.
        break;
    }
    return QStringLiteral("PER70");
}
