#pragma once
#include <QSqlDatabase>
#include <QString>

// The shipped rate rows (TariffRows) written into a database's
// SETTING_TARIF_PPH by its schema steps.
namespace TariffSeed {
// Every row with its shipped rate: the step that makes the table.
void all(QSqlDatabase db);
// The rows of one form that the database lacks (by article, form and item),
// each with its shipped rate: the step of a form whose rate came after the
// table, so that a database made before the form computes with that rate
// rather than with 0 until the tariff window is saved. A row the database
// holds keeps the rate saved in it.
void missing(QSqlDatabase db, const QString &kodeForm);
} // namespace TariffSeed
