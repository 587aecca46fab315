/*
 * Builds the entry window of the Pasal 22 period return, a grid of eight rows with value, rate and
 * tax, followed by a total and the attachments. windowDesign() gives the base class its settings,
 * and the constructor walks cF113202::lines(), takes the box numbers of each row from Rows and
 * makes the cells through rowCell(). Enter follows the map in nextBox(), while Tab follows the
 * separate list in typedPath(), so a new typed box has to be entered in both. typedPath() runs
 * last because it looks up boxes that must already exist.
 */
#include "pph22/frmF113202.h"

#include "library/pph22/cF113202.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// The boxes of row 1..8 (1, 2, 3, 4a, 4b, 5, 6a, 6b): value, rate (-1 for the
// oil-and-gas rows, which have none) and tax.
struct RowBoxes
{
    int value, rate, tax;
};
// Indexed by row - 1. Row 7 jumps from box 21 to 23 because 22 is the description box.
constexpr RowBoxes Rows[8] = {{3, 4, 5},    {6, 7, 8},    {9, 10, 11},  {12, 13, 14},
                              {15, 16, 17}, {18, 19, 20}, {21, -1, 23}, {24, -1, 26}};
constexpr int DescriptionBox = 22, TotalBox = 27, SheetsBox = 28, OwnSheetsBox = 29;
// The label number of each row's account code.
constexpr int CodeLabels[8] = {15, 17, 19, 20, 21, 36, 37, 38};

// Takes the running row number, not the printed one: 4a and 4b occupy rows 4 and 5, so row 6 is
// the line printed as 5.
bool typedRow(int row)
{
    return row == 3 || row == 6;
}

// Where Enter leads from each cell; a negative number is the first attachment.
int nextBox(int box)
{
    // Enter skips cells that are not typed: from the rate of row 1 (box 4) it goes to the rate of
    // row 2 (7), then to the value of row 3 (9). A cell that is not typed leads to the next typed
    // one where there is one, as 3 leads to 4.
    static const QMap<int, int> next = {{22, 4},  {3, 4},   {4, 7},   {5, 6},   {6, 7},         {7, 9},
                                        {8, 9},   {9, 10},  {10, 11}, {11, 13}, {12, 13},       {13, 16},
                                        {14, 15}, {15, 16}, {16, 18}, {17, 18}, {18, 19},       {19, 20},
                                        {20, -1}, {21, 23}, {23, 24}, {24, 26}, {26, SheetsBox}};
    // Each box handed to rowCell() needs a key in the map: -2 is no box number, and rowCell()
    // gives special treatment to -1 alone.
    return next.value(box, -2);
}

// A cell of a row, Enter leading on from it to its nextBox.
ReturnWindow::Cell rowCell(const frmF113202 *w, int box, const QString &field, ReturnWindow::Cell::Kind kind,
                           bool typed)
{
    ReturnWindow::Cell c;
    c.field = field;
    c.kind = kind;
    c.typed = typed;
    const int next = nextBox(box);
    // The target is looked up when the function runs, not here, since it may not exist yet: the
    // cell of box 3 is made before box 4.
    c.next = [w, next]() -> QWidget * {
        return next == -1 ? static_cast<QWidget *>(w->attachmentBox(1)) : w->txtFld(next);
    };
    return c;
}

// The typed path: description, tariffs, rows 3 and 5 between them.
void typedPath(frmF113202 *w)
{
    // Holds the description, the rates of rows 1, 2, 4 and 5, and all three boxes of rows 3 and 6,
    // which are the cells marked as typed.
    const QList<int> path = {DescriptionBox, 4, 7, 9, 10, 11, 13, 16, 18, 19, 20};
    QWidget::setTabOrder(w->paymentPicker(), w->txtFld(path.first()));
    for (int i = 0; i + 1 < path.size(); ++i)
        QWidget::setTabOrder(w->txtFld(path.at(i)), w->txtFld(path.at(i + 1)));
}

// A typed row's tax against its base: the refusal, or empty when accepted.
QString taxAgainstBase(qint64 base, qint64 tax)
{
    // With a base of 1000, a tax of 0 is refused here and a tax of 1000 by the next test, while
    // 999 passes. With a base of 0, a tax of 0 passes and a tax of 5 is refused by the next test.
    if (base != 0 && tax <= 0)
        return QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    if ((base != 0 && base <= tax) || (base == 0 && tax > 0))
        return QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Objek Pajak");
    return QString();
}

ReturnWindow::Design windowDesign()
{
    ReturnWindow::Design d("F113202", 22, 10094, "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 22");
    d.setNames("cmdUpd", "cmdCetak", "cmdClose", "cmdHelp", "DTPicker3", "DTPicker1", "TGL_SETOR", "TGL_LAPOR");
    d.afterPaymentBox = DescriptionBox;
    d.headerFields = {QStringLiteral("NPWP"), QStringLiteral("NmWP"), QStringLiteral("ALM")};
    d.emptyRefused = true;
    d.printChecksFirst = true;
    // Boxes 11 and 20, the two tax cells that carry a rule. That rule also reads the value box,
    // which can change after the tax was typed. Keep this list in step with typedRow().
    d.recheckOnSave = {Rows[2].tax, Rows[5].tax};
    const QList<cF113202::Attachment> &lines = cF113202::attachments();
    for (int i = 0; i < lines.size(); ++i) {
        ReturnWindow::Attachment a;
        a.checkName = QStringLiteral("KCheck(%1)").arg(i);
        a.caption = lines.at(i).caption;
        a.box = i;
        // An attachment without a count cell gets no sheet box. The one at index 1 takes box 28
        // and any other takes 29, so a further counted line would share box 29.
        if (!lines.at(i).countCell.isEmpty())
            a.setCount(i == 1 ? SheetsBox : OwnSheetsBox, lines.at(i).countCell, lines.at(i).afterCount);
        d.attachments << a;
    }
    return d;
}
} // namespace

frmF113202::frmF113202(QWidget *parent) : CodedReturnWindow(windowDesign(), parent)
{
    const PeriodBoxes header = {.npwp = 0, .nama = 1, .alamat = 2, .masa = 63, .tahun = 64, .pemb = 51};
    RowsPage p = rowsPage(addTab(QStringLiteral("PPh Pasal 22")), QStringLiteral("Pemungut Pajak :"), header,
                          QStringLiteral("PPh Pasal 22 yang telah dipungut :"),
                          {QStringLiteral("No"), QStringLiteral("Uraian"), QStringLiteral("MAP/KJS"),
                           QStringLiteral("Nilai Objek Pajak (Rp)"), QStringLiteral("Tarif (%)"),
                           QStringLiteral("PPh yang dipungut (Rp)")});
    // These names are references into p, so each step of gridRow moves the position that
    // endRowsPage() receives with p.
    auto &[top, body, section, grid, gridRow] = p;

    for (const cF113202::Line &line : cF113202::lines()) {
        grid->addWidget(label(line.number, section), gridRow, 0, Qt::AlignTop);
        // A heading has no boxes, so it must leave the loop before Rows[row - 1] would be read at
        // index -1.
        if (line.row == 0) { // the heading of rows 4 and 6
            grid->addWidget(label(line.caption, section), gridRow++, 1);
            continue;
        }
        const int row = line.row;
        const RowBoxes &b = Rows[row - 1];
        if (row == 1) {
            auto *caption = new QHBoxLayout;
            caption->addWidget(label(line.caption, section));
            Cell description = rowCell(this, DescriptionBox, QStringLiteral("B11"), Cell::Kind::Text, true);
            description.maxLength = 50;
            caption->addWidget(addBox(DescriptionBox, description, section), 1);
            grid->addLayout(caption, gridRow, 1);
        } else {
            grid->addWidget(label(line.caption, section), gridRow, 1);
        }
        auto *code = new QLabel(section);
        code->setObjectName(QStringLiteral("Label1(%1)").arg(CodeLabels[row - 1]));
        m_codes << code;
        grid->addWidget(code, gridRow, 2);
        const bool typed = typedRow(row);
        grid->addWidget(
            addBox(b.value, rowCell(this, b.value, cF113202::valueCell(row), Cell::Kind::Amount, typed), section),
            gridRow, 3);
        // Rows 7 and 8 carry -1 and get no rate box. Elsewhere the rate is typed even if the row's
        // value and tax are not.
        if (b.rate >= 0)
            grid->addWidget(
                addBox(b.rate, rowCell(this, b.rate, cF113202::rateCell(row), Cell::Kind::Rate, true), section),
                gridRow, 4);
        Cell tax = rowCell(this, b.tax, cF113202::taxCell(row), Cell::Kind::Amount, typed);
        // The capture copies b, and the amounts are read when the rule runs; for row 3 it compares
        // box 9 with box 11 as they stand at that moment.
        if (typed)
            tax.rule = [this, b] { return taxAgainstBase(amountOf(b.value), amountOf(b.tax)); };
        grid->addWidget(addBox(b.tax, tax, section), gridRow, 5);
        // Comes after the three addBox() calls because txtFld() needs the boxes, and typed rows
        // are known to have a rate box.
        if (typed)
            for (int box : {b.value, b.rate, b.tax})
                txtFld(box)->setToolTip(QStringLiteral("Input Manual"));
        ++gridRow;
    }
    Cell total;
    total.setter = false;
    total.field = QStringLiteral("TotB");
    endRowsPage(p, TotalBox, total);
    typedPath(this);
}
