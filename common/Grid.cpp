#include "common/Grid.h"

#include "common/WindowFit.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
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
    keepHeadersFitted(view);
}

void Grid::keepHeadersFitted(QTableView *view)
{
    fitHeaders(view);
    QAbstractItemModel *model = view->model();
    if (!model || view->property("zzHeadersFitted").toBool())
        return;
    view->setProperty("zzHeadersFitted", true);
    // Headings set or changed after the grid was set up widen their columns too.
    const auto fit = [view] { fitHeaders(view); };
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, view, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, fit);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, view, fit);
}

void Grid::fitHeaders(QTableView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    QHeaderView *header = view->horizontalHeader();
    const QFontMetrics headerFont(header->font());
    const QFontMetrics cellFont(view->font());
    // Margins of the header section and of a cell, and the sort indicator.
    const int headerRoom = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                           header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 8;
    const int cellRoom = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 10;
    const int npwpWidth = cellFont.horizontalAdvance(QStringLiteral("00.000.000.0-000.000")) + cellRoom;
    const int last = model->columnCount() - 1;
    int columns = 0; // what the columns take side by side
    for (int c = 0; c <= last; ++c) {
        if (view->isColumnHidden(c) || view->columnWidth(c) == 0)
            continue; // a column kept out of sight stays so
        const QString text = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int want = headerFont.horizontalAdvance(text) + headerRoom;
        QString bare = text.toUpper();
        bare.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
        if (bare.contains(QLatin1String("NPWP")))
            want = qMax(want, npwpWidth);
        if (view->columnWidth(c) < want)
            view->setColumnWidth(c, want);
        // A stretched last column counts with what its heading needs.
        columns +=
            c == last && header->stretchLastSection() ? qMax(want, header->defaultSectionSize()) : view->columnWidth(c);
    }
    // The list as wide as its columns, so that they show without scrolling
    // sideways; a list wider than most of the screen scrolls.
    constexpr int WidestList = 1200;
    int width = columns + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    if (!view->verticalHeader()->isHidden())
        width += view->verticalHeader()->sizeHint().width();
    // Asked once for the same columns: a window in a narrower client area may
    // have taken some of it back (WindowFit::narrowLists).
    const QVariant asked = view->property(WindowFit::ListWidth);
    if (width <= WidestList && view->minimumWidth() < width && (!asked.isValid() || asked.toInt() < width)) {
        view->setMinimumWidth(width);
        view->setProperty(WindowFit::ListWidth, width);
    }
}
