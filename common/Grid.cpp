#include "Grid.h"

#include <QHeaderView>
#include <QTableView>

int Grid::twips(int t)
{
    return t / 15;
}

void Grid::setUp(QTableView *view, QAbstractItemModel *model, const QList<int> &widthsTwips)
{
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(false);
    for (int i = 0; i < widthsTwips.size(); ++i)
        view->setColumnWidth(i, twips(widthsTwips.at(i)));
}
