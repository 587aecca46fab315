// The page of a return on one tab: the header, the rows under their six
// numbered column headings, the total in words, the attachments and the
// report date.
#include "common/ReturnWindow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// A caption's runs of blanks set the line breaks of the printed form; the
// window wraps its captions to their width, so a run inside the text is one
// blank (the blanks after a leading row number stay).
QString wrapping(const QString &text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*\\d+\\.\\s+"));
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    const qsizetype from = qMax<qsizetype>(0, lead.match(text).capturedEnd());
    return text.left(from) + text.mid(from).replace(run, QStringLiteral(" ")).trimmed();
}
} // namespace

QLabel *ReturnWindow::label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(wrapping(text), parent);
    l->setWordWrap(true);
    return l;
}

void ReturnWindow::columnHeadings(QGridLayout *grid, const QStringList &headings, bool bracketed, QWidget *parent)
{
    int column = 0;
    for (const QString &h : headings) {
        grid->addWidget(label(h, parent), 0, column);
        auto *n = label(bracketed ? QStringLiteral("(%1)").arg(column + 1) : QString::number(column + 1), parent);
        n->setAlignment(Qt::AlignCenter);
        grid->addWidget(n, 1, column);
        ++column;
    }
}

ReturnWindow::RowsPage ReturnWindow::rowsPage(QWidget *page, const QString &headerTitle, const PeriodBoxes &header,
                                              const QString &title, const QStringList &headings, bool bracketed)
{
    RowsPage p;
    p.top = new QVBoxLayout(page);
    p.top->addWidget(headerBlock(headerTitle, header, QStringLiteral("Tanggal Penyetoran"), page));

    p.section = new QGroupBox(title, page);
    p.body = new QVBoxLayout(p.section);
    p.grid = new QGridLayout;
    p.body->addLayout(p.grid);
    columnHeadings(p.grid, headings, bracketed, p.section);
    p.grid->setColumnStretch(1, 3);
    return p;
}

void ReturnWindow::endRowsPage(RowsPage &p, int totalBox, const Cell &total, int wordsBox)
{
    p.grid->addWidget(label(QStringLiteral("Jumlah"), p.section), p.row, 1);
    p.grid->addWidget(addBox(totalBox, total, p.section), p.row++, 5);
    p.grid->addWidget(label(QStringLiteral("Terbilang"), p.section), p.row, 1);
    QLineEdit *words = wordsBox >= 0 ? addWords(wordsBox, totalBox, p.section)
                                     : addWords(QStringLiteral("txtTerbilang"), totalBox, p.section);
    p.grid->addWidget(words, p.row, 2, 1, 4);

    p.body->addWidget(attachmentBlock(QStringLiteral("Lampiran :"), p.section));
    auto *report = new QFormLayout;
    report->addRow(QStringLiteral("Tanggal SPT"), reportPicker());
    p.body->addLayout(report);
    p.top->addWidget(p.section);
    p.top->addStretch();
}
