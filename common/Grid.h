#pragma once
#include <QList>

class QAbstractItemModel;
class QTableView;
namespace Grid {
// A report-style grid: whole rows selected, one at a time, no editing, uniform rows.
void setUp(QTableView *view, QAbstractItemModel *model, const QList<int> &widthsTwips = {});
int twips(int t); // twips → pixels at 96 dpi
} // namespace Grid
