#pragma once
#include "library/printing/ReportRequest.h"
#include "library/printing/TableReport.h"

#include <QString>

// The layout of each printable document, defined in its family's room (a file
// of its own, Report<form>.cpp, or one a family's certificates share,
// Report<family>Certificates.cpp): a layout reads what it shows and returns
// the document as HTML.
namespace ReportLayouts {
using Layout = QString (*)(const ReportRequest &);
// The layout of a form or report code; nullptr when there is none.
Layout find(const QString &kdForm);
// A printed certificate (a form of the form table) fits one sheet; the
// other documents take the pages they need.
bool oneSheet(const QString &kdForm);

// The lists, mostly long tables, are painted page by page (the preview, the
// print and the PDF lay out only the pages they reach); the same document as
// HTML gives their text. nullptr when the code is no list.
using TableLayout = TableReport (*)(const ReportRequest &);
TableLayout findTable(const QString &kdForm);

QString f113201(const ReportRequest &r);
QString f113301(const ReportRequest &r);
QString f113302(const ReportRequest &r);
QString f113308A(const ReportRequest &r);
QString f113309(const ReportRequest &r);
QString f113310(const ReportRequest &r);
QString f113311(const ReportRequest &r);
QString f113312(const ReportRequest &r);
QString f113316(const ReportRequest &r);
QString f113317(const ReportRequest &r);
QString f113204(const ReportRequest &r);
QString f113202(const ReportRequest &r);
QString f113303(const ReportRequest &r);
QString f113304(const ReportRequest &r);
QString f113305(const ReportRequest &r);
QString f113306(const ReportRequest &r);
QString f113307(const ReportRequest &r);
QString f113308(const ReportRequest &r);
QString f113318(const ReportRequest &r); // the attachment of the certificate numbered r.noBukti
QString f113203(const ReportRequest &r);
QString f113313(const ReportRequest &r);
QString f113314(const ReportRequest &r);
QString f113315(const ReportRequest &r);
QString pph24(const ReportRequest &r); // the Pasal 24 row of sequence r.noBukti
QString f113205(const ReportRequest &r);
// The trade office's return, signed by its proxy when r.keterangan is
// "Kuasa", by its official otherwise.
TableReport dWklDagang(const ReportRequest &r);

TableReport d113201(const ReportRequest &r);
TableReport d113206(const ReportRequest &r);
TableReport d113207(const ReportRequest &r); // the daily list of the exchange named in r.keterangan
TableReport d113208(const ReportRequest &r);
TableReport d113204(const ReportRequest &r);
TableReport d113202(const ReportRequest &r);       // the oil-and-gas payments of one commodity (keterangan)
TableReport d113203(const ReportRequest &r);       // the import payments collected by banks and treasurers
TableReport dImporDbyrSdr(const ReportRequest &r); // the importer's own import payments
TableReport d113205(const ReportRequest &r);
TableReport listJasa(const ReportRequest &r);  // the other services of the period's Pasal 23/26 return
TableReport jenisJasa(const ReportRequest &r); // the other-services list of the period (month, year)
TableReport d113209(const ReportRequest &r);
// The self-paid payment lists.
TableReport dSewaTnhBgn(const ReportRequest &r);
TableReport dJasaKonstruksi(const ReportRequest &r);
TableReport dImblnPelPenLN(const ReportRequest &r);
} // namespace ReportLayouts
