#pragma once
#include <QSqlDatabase>

// Schema step 6: the cells of the Pasal 21/26 return, and the payment tables
// (SSP and PBK) whose sheets the returns count among their attachments.
namespace SchemaReturn21 {
void migrate(QSqlDatabase db);
} // namespace SchemaReturn21
