// The certificate window's steps for its income grids: the gross, rate and tax
// rows and the locked total under them.
#include "common/CellGrid.h"
#include "common/CertificateWindow.h"

#include "library/documents/CertificateRecord.h"

#include <QGridLayout>
#include <QLineEdit>

CertificateWindow::TaxRule CertificateWindow::formTaxRule(const QString &taxField) const
{
    // Asked when a box is left: the window stands whole by then.
    return [this, taxField](qint64 gross, qint64 tax) {
        // Made at the first check and kept for later ones. It serves its form's rules here; the
        // certificate being entered is m_record.
        if (!m_formRecord)
            m_formRecord = makeRecord();
        const CertificateRule *rule = CertificateRules::taxRule(m_formRecord->form().rules, taxField);
        // A tax field without a rule gives an empty text, which txtFld_Validate() takes as
        // accepted.
        return rule ? rule->words.refusal(gross, tax) : QString();
    };
}

// The rate comes in hundredths of a percent, as hundredthsOf() reads it: "5,25" is 525.
QString CertificateWindow::rateAboveZero(qint64 rate)
{
    return CertificateRules::rateAboveZero(rate);
}

CertificateWindow::TaxFields CertificateWindow::numberedRow(const QString &row)
{
    // Row "1" gives the fields B13, B14 and B15.
    const QString b = QStringLiteral("B") + row;
    return {b + QLatin1Char('3'), b + QLatin1Char('4'), b + QLatin1Char('5')};
}

CertificateWindow::TaxCells CertificateWindow::taxCells(const TaxRow &row, const TaxFields &fields,
                                                        std::function<QWidget *()> next)
{
    using CellGrid::number;
    using CellGrid::to;
    TaxCells c{number(fields.gross, CellKind::Amount, true), number(fields.rate, CellKind::Rate, true),
               number(fields.tax, CellKind::Amount, true)};
    c.gross.next = to(this, row.rate);
    c.rate.rule = [this, row] { return rateAboveZero(hundredthsOf(row.rate)); };
    c.rate.next = to(this, row.tax);
    // Both boxes are read anew at each check, so the tax is held against the gross as it now
    // stands. The row is captured by copy, since the cell outlives this call.
    c.tax.rule = [this, row, rule = formTaxRule(fields.tax)] { return rule(amountOf(row.gross), amountOf(row.tax)); };
    c.tax.next = std::move(next);
    return c;
}

void CertificateWindow::addTaxRow(QGridLayout *grid, int line, int column, const TaxRow &row, const TaxCells &cells)
{
    // A layout not yet set on a widget has no parent widget; the boxes then start as children of
    // the window.
    QWidget *parent = grid->parentWidget() ? grid->parentWidget() : this;
    grid->addWidget(addBox(row.gross, cells.gross, parent), line, column);
    grid->addWidget(addBox(row.rate, cells.rate, parent), line, column + 1);
    grid->addWidget(addBox(row.tax, cells.tax, parent), line, column + 2);
}

void CertificateWindow::addTaxRow(QGridLayout *grid, int line, int column, const TaxRow &row, const TaxFields &fields,
                                  std::function<QWidget *()> next)
{
    addTaxRow(grid, line, column, row, taxCells(row, fields, std::move(next)));
}

void CertificateWindow::addTotal(QGridLayout *grid, int line, int column, int box, const QString &field,
                                 const char *caption)
{
    // Without the setter, leaving the locked total sends nothing to the record, while
    // refreshBoxes() still fills it. The caption goes one column to the left, so column must be at
    // least 1.
    Cell total = CellGrid::number(field, CellKind::Amount, true);
    total.locked = true;
    total.setter = false;
    CellGrid::label(grid, line, column - 1, caption);
    grid->addWidget(addBox(box, total, this), line, column);
}
