#pragma once
#include <QList>

class QAbstractItemModel;
class QTableView;
namespace Grid {
// A report-style grid: whole rows selected, one at a time, no editing, uniform rows.
void setUp(QTableView *view, QAbstractItemModel *model, const QList<int> &widthsTwips = {});
int twips(int t); // twips → pixels at 96 dpi
// Widens the columns that are narrower than their header (with room for the
// sort indicator) or, for an NPWP column, than a grouped NPWP.
void fitHeaders(QTableView *view);
// Fits the headers now and again whenever the model's headings or columns
// change (setUp does so for its grids).
void keepHeadersFitted(QTableView *view);
} // namespace Grid
