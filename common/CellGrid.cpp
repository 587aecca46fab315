/*
 * Builds cell descriptions and caption rows for the income grids. The cells are plain values with
 * no widget behind them yet: a caller adds rules and successors, then hands them to addBox(),
 * which makes the box. Successors are held as functions, so a cell can name a box that is added
 * later.
 */
#include "common/CellGrid.h"

#include "common/BoxWidth.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CertificateWindow::Cell CellGrid::number(const QString &field, CertificateWindow::CellKind kind, bool numericKeys,
                                         bool emptyIsZero)
{
    CertificateWindow::Cell c;
    c.field = field;
    c.kind = kind;
    c.numericKeys = numericKeys;
    c.emptyIsZero = emptyIsZero;
    using K = CertificateWindow::CellKind;
    // Room for the widest value below 100: "99,99" takes 5 characters, "99,999" takes 6.
    c.maxLength = kind == K::Amount || kind == K::SignedAmount ? BoxWidth::amountLength() : kind == K::Rate3 ? 6 : 5;
    return c;
}

CertificateWindow::Cell CellGrid::shaded()
{
    CertificateWindow::Cell c;
    c.kind = CertificateWindow::CellKind::Plain;
    c.numericKeys = true;
    c.locked = true;
    c.setter = false;
    c.enterValidates = false;
    return c;
}

CertificateWindow::Cell CellGrid::text(const QString &field, int maxLength)
{
    CertificateWindow::Cell c;
    c.field = field;
    c.maxLength = maxLength;
    return c;
}

std::function<QWidget *()> CellGrid::to(const CertificateWindow *w, int index)
{
    return [w, index]() -> QWidget * { return w->txtFld(index); };
}

void CellGrid::label(QGridLayout *grid, int row, int column, const char *text)
{
    auto *l = new QLabel(QString::fromUtf8(text));
    l->setWordWrap(true);
    grid->addWidget(l, row, column);
}

QGridLayout *CellGrid::headers(std::initializer_list<const char *> captions, const QString &numbers)
{
    auto *grid = new QGridLayout;
    int column = 0;
    for (const char *c : captions) {
        label(grid, 0, column, c);
        // The Latin-1 bytes live until label() returns, and it copies them. In column 0, "(%1)"
        // gives "(1)".
        label(grid, 1, column, numbers.arg(column + 1).toLatin1().constData());
        ++column;
    }
    return grid;
}
