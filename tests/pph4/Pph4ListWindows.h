/*
 * Puts the application state on one return period, opens a list window through the registry and
 * works its grids with mouse events. The database is filled first, then come period, open and the
 * clicks. A grid is found by its object name and read back through its model.
 */
#pragma once
#include "tests/pph4/Pph4Period.h"
#include "tests/support/Drive.h"

#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "pph4/Register.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

// The family's list and return windows opened from the menu on the May 2007
// period, and the clicks on their grids.
namespace Pph4Windows {
using namespace Pph4Period;

inline void period(const QString &kdForm, bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1 <BLOK A>");
    s.strMasaPajak4 = QStringLiteral("05");
    s.strTahunPajak4 = QString::number(Year);
    s.strKdPemb4 = QString::number(Revision);
    s.bEdit4 = editable;
    s.dtTglSetting = Setting;
    s.strUserName = QStringLiteral("ADMIN");
    ResetModeInput();
    s.strNoBukti = Draft;
    s.strKdForm = kdForm;
}

template <class W> QPointer<W> open(const char *name)
{
    registerPph4Windows();
    auto *w = qobject_cast<W *>(WindowRegistry::create(QString::fromLatin1(name)));
    Drive::show(w);
    // The QPointer turns null once the window is destroyed, so a test can check that a list has
    // gone.
    return w;
}

// A click on a row's number column ticks that row alone.
inline void clickRow(QWidget *w, const char *view, int row)
{
    auto *v = Drive::find<QTableView>(w, QString::fromLatin1(view));
    // visualRect answers in viewport coordinates, so the click goes to the viewport; the row
    // counts in the order now shown.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, 1)).center());
    Drive::settle();
}

inline void clickHeader(QWidget *w, const char *view, int column)
{
    auto *v = Drive::find<QTableView>(w, QString::fromLatin1(view));
    QHeaderView *h = v->horizontalHeader();
    // Five pixels inside the section's left edge; the section has to be scrolled into view.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
    Drive::settle();
}

inline QStringList column(QWidget *w, const char *view, int c)
{
    QAbstractItemModel *m = Drive::find<QTableView>(w, QString::fromLatin1(view))->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}
} // namespace Pph4Windows
