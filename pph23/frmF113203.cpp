/*
 * Builds and runs the entry window of the periodic Pasal 23/26 return, with one tab per article
 * laid out from tables of box numbers. The constructor builds both tabs and then links the
 * keyboard path across them; beforeOpen, openRecord and showPeriodLabels supply the tariff lists,
 * the record and the labels that change with the period. Cells carry their field, their check and
 * the box that follows, so most of the behaviour is set while building. Row 10 of Pasal 23
 * differs: it is typed in full and checked as a whole when its tax is left.
 */
#include "pph23/frmF113203.h"

#include "pph23/frmListJasa.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"

#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/pph23/Pph23Regulations.h"
#include "library/pph23/Pph23Services.h"
#include "library/pph23/cF113203.h"
#include "library/pph23/cF113306.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The boxes of a row: kind (or description), code, gross, net, rate, tax; -1 none.
struct RowBoxes
{
    // The row's label is what cF113203::cell turns into a field name, together with the section
    // and the column. It is text because row 9 is split into 9A, 9B and 9C.
    const char *row;
    int kind, code, gross, net, rate, tax;
};
// Box 0 is a real box, the rate of row 9B, so an absent box is -1 and tests must read ">= 0". The
// order of entries matters too: the first eight pair with CodeLabels23 by index, and row 10 must
// stay last because windowDesign takes its tax from the final entry.
constexpr RowBoxes P23[] = {
    {"1", -1, -1, 7, -1, 26, 8},   {"2", -1, -1, 9, -1, 31, 10},   {"3", -1, -1, 11, -1, 36, 12},
    {"4", -1, -1, 13, -1, 41, 14}, {"5", -1, -1, 15, -1, 85, 16},  {"6", -1, -1, 17, -1, 86, 18},
    {"7", -1, -1, 19, 20, 87, 21}, {"8", -1, -1, 22, 23, 88, 24},  {"9A", 38, 91, 27, 28, 89, 29},
    {"9B", 39, 92, 30, 32, 0, 25}, {"9C", 90, 93, 35, 37, 33, 34}, {"10", 40, 94, 42, 43, 44, 45},
};
// Entries stand in row order, as their index also gives the caption number, the grid line and the
// place in CodeLabels26. Rows 8 and 9 are the two with a net percentage.
constexpr RowBoxes P26[] = {
    {"1", -1, -1, 48, -1, 49, 50},  {"2", -1, -1, 51, -1, 52, 53}, {"3", -1, -1, 54, -1, 55, 56},
    {"4", -1, -1, 57, -1, 58, 59},  {"5", -1, -1, 60, -1, 61, 62}, {"6", -1, -1, 63, -1, 64, 65},
    {"7", -1, -1, 66, -1, 67, 68},  {"8", -1, -1, 69, 70, 71, 72}, {"9", -1, -1, 73, 74, 75, 76},
    {"10", -1, -1, 77, -1, 78, 79},
};
constexpr int Total23 = 46, Words23 = 47, Total26 = 80, Words26 = 81, CountC1 = 82, CountC4 = 83, CountC5 = 84;
// The account-code labels of the rows.
constexpr int CodeLabels23[] = {9, 10, 11, 25, 26, 27, 18, 28};
constexpr int CodeLabels26[] = {71, 70, 69, 56, 55, 54, 62, 53, 50, 48};
// A row's number and caption as the window lays them out: the caption after
// blanks that bring it to its column, broken where the return breaks it.
QString shownCaption(int section, int row)
{
    // The second digit of row 10 is made up for by two blanks fewer: "9." is followed by nine
    // blanks, "10." by seven.
    return QString::number(row) + QLatin1Char('.') + QString(row < 10 ? 9 : 7, QLatin1Char(' ')) +
           cF113203::rowCaption(section, row);
}
constexpr int RowNineLabel = 34;
const QString CodeMissing = QStringLiteral("Kode Map/Kode Jenis Setoran Harus Diisi");

// The typed cells in the order of the tab: Pasal 23, then Pasal 26.
const QList<int> &typedPath()
{
    // Rows 1 to 6 contribute their rate, rows 7 and 8 net and rate, rows 9A to 9C code, net and
    // rate, and row 10 its six boxes from 40 to 45. Pasal 26 starts at 49. A typed box added to a
    // tab must be added here as well, or typedAfter sends its Enter to the attachments and the
    // constructor leaves it out of the tab links.
    static const QList<int> p = {26, 31, 36, 41, 85, 86, 20, 87, 23, 88, 91, 28, 89, 92, 32, 0,  93, 37, 33,
                                 40, 94, 42, 43, 44, 45, 49, 52, 55, 58, 61, 64, 67, 70, 71, 74, 75, 78};
    return p;
}

// Where a typed cell leads: the next cell of the typed path (B1106 to the
// Pasal 26 tab), after the last the first attachment.
std::function<QWidget *()> typedAfter(frmF113203 *w, int box)
{
    const QList<int> &path = typedPath();
    // A box that is not in the path gives -1 and is treated like the last one, 78: both lead to
    // the first attachment box. Box 41, for instance, leads to 85.
    const int at = path.indexOf(box);
    if (at < 0 || at + 1 >= path.size())
        return [w] { return static_cast<QWidget *>(w->attachmentBox(1)); };
    const int next = path.at(at + 1);
    // Box 49 lies on the second tab, so that page is brought forward before its box is handed out.
    // The switch sits inside the returned function and happens when the focus moves, not while the
    // window is being built.
    if (next == 49)
        return [w] {
            w->tabs()->setCurrentIndex(1);
            return static_cast<QWidget *>(w->txtFld(49));
        };
    return [w, next] { return static_cast<QWidget *>(w->txtFld(next)); };
}

std::function<QWidget *()> focusOn(frmF113203 *w, int box)
{
    // Looks the box up when called, since a cell often names a successor that is created later.
    // Unlike typedAfter it does not change the tab.
    return [w, box] { return static_cast<QWidget *>(w->txtFld(box)); };
}

ReturnWindow::Design windowDesign()
{
    ReturnWindow::Design d("F113203", 23, 10110, "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 23 DAN ATAU PASAL 26");
    d.setNames("cmdSimpan", "cmdCetak", "cmdTutup", "cmdHelp", "DTPicker3", "DTPicker2", "TGL_SETOR", "TGL_LAPOR");
    // Box 26, the rate of row 1, is also the first entry of typedPath; the constructor links the
    // payment date to that same box.
    d.afterPaymentBox = 26;
    d.headerFields = {QStringLiteral("NPWP"), QStringLiteral("NMWP"), QStringLiteral("ALM")};
    d.emptyRefused = true;
    // Row 10's checks hang on its tax cell and depend on boxes typed before it, so the save runs
    // them again in case one of those was changed later.
    d.recheckOnSave = {P23[std::size(P23) - 1].tax}; // row 10's tax
    d.reportBeforePayment = ReturnWindow::Design::reportBeforePaymentOnOneLine();
    const struct
    {
        const char *caption;
        int box;
        const char *field;
    } lines[] = {
        {"Surat Setoran Pajak sebanyak", CountC1, "C1"},
        {"Surat Kuasa Khusus", -1, nullptr},
        {"Daftar Bukti Pemotongan PPh Pasal 23 dan atau Pasal 26", -1, nullptr},
        {"Bukti Pemotongan PPh Pasal 23 dan atau Pasal 26 sebanyak", CountC4, "C4"},
        {"Bukti Pemotongan PPh Final Pasal 23 atas Bunga Simpanan yang dibayarkan oleh Koperasi sebanyak", CountC5,
         "C5"},
        {"Legalisasi fotocopy Surat Keterangan Domisili yang masih berlaku, dalam hal PPh Pasal 26 dihitung "
         "berdasarkan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)",
         -1, nullptr},
    };
    int i = 1;
    for (const auto &l : lines) {
        ReturnWindow::Attachment a;
        a.checkName = QStringLiteral("Check%1").arg(i++);
        a.caption = QString::fromUtf8(l.caption);
        // A line with box -1 is a plain check box and leaves the count members at their defaults.
        if (l.box >= 0) {
            a.countBox = l.box;
            a.countField = QString::fromLatin1(l.field);
        }
        d.attachments << a;
    }
    return d;
}
} // namespace

// Both tabs must be built before the tab order is set, because the path runs through boxes of both
// and ends at an attachment box that buildPasal26 creates.
frmF113203::frmF113203(QWidget *parent) : ReturnWindow(windowDesign(), parent)
{
    m_jasa = addButton(QStringLiteral("cmdJasa"), QStringLiteral("&Daftar Jasa Lain ex. SK Norvadi"));
    connect(m_jasa, &QPushButton::clicked, this, [this] { Trap([this] { openServices(); }); });
    buildPasal23(addTab(QStringLiteral("PPh Pasal 23 Yang Telah Dipotong")));
    buildPasal26(addTab(QStringLiteral("PPh Pasal 26 Yang Telah Dipotong")));
    // The typed path across both tabs, then the attachment boxes.
    const QList<int> &path = typedPath();
    setTabOrder(paymentPicker(), txtFld(path.first()));
    for (int i = 0; i + 1 < path.size(); ++i)
        setTabOrder(txtFld(path.at(i)), txtFld(path.at(i + 1)));
    setTabOrder(txtFld(path.last()), attachmentBox(1));
}

cF113203 *frmF113203::rec() const
{
    // The cast needs no check at run time because openRecord creates a cF113203 as this window's
    // record.
    return static_cast<cF113203 *>(record());
}

// Lays out the twelve rows of P23 in three shapes: rows 1 to 8 with a fixed caption and an
// account-code label, 9A to 9C with a looked-up description and a typed code, and row 10 with a
// typed kind of income. The gross and tax of rows other than 10 are shown without being typed;
// their Enter targets still lead on through the grid.
void frmF113203::buildPasal23(QWidget *page)
{
    auto *top = new QVBoxLayout(page);
    const PeriodBoxes header = {.npwp = 1, .nama = 2, .alamat = 3, .masa = 4, .tahun = 5, .pemb = 6};
    top->addWidget(headerBlock(QStringLiteral("Pemotong Pajak :"), header, QStringLiteral("Tanggal Penyetoran"), page));
    auto *section = new QGroupBox(QStringLiteral("1. PPh Pasal 23 yang telah dipotong :"), page);
    auto *grid = new QGridLayout(section);
    int column = 0;
    for (const char *h : {"Jenis Penghasilan", "MAP/KJS", "Jumlah Penghasilan Bruto\n(Rp)",
                          "Perkiraan Penghasilan Neto (%)", "Tarif (%)", "PPh yang dipotong\n(Rp)"})
        grid->addWidget(label(QString::fromLatin1(h), section), 0, column++);
    grid->setColumnStretch(0, 3);

    auto nextTyped = [this](int box) { return typedAfter(this, box); };
    auto to = [this](int box) { return focusOn(this, box); };
    auto cell = [](const QString &field, Cell::Kind kind, bool typed) {
        Cell c;
        c.field = field;
        c.kind = kind;
        c.typed = typed;
        return c;
    };
    // Returns the rule itself, with the box number copied into it, because this helper is gone
    // once the tab is built while the rule stays with its cell.
    auto rate = [this](int box) {
        return [this, box] {
            return hundredthsOf(box) <= 0 ? QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %")
                                          : QString();
        };
    };
    // A row without an amount may keep its code empty: the clerk passes it by.
    // Row 10's gross is typed after its code, so the row check asks again.
    auto code = [this](int box, int gross) {
        return [this, box, gross] {
            return txtFld(box)->text().trimmed().isEmpty() && amountOf(gross) > 0 ? CodeMissing : QString();
        };
    };

    int gridRow = 1;
    const int rows = int(std::size(P23));
    for (int i = 0; i < rows; ++i) {
        const RowBoxes &b = P23[i];
        const QString row = QString::fromLatin1(b.row);
        const bool nine = row.startsWith(QLatin1Char('9')), ten = row == QLatin1String("10");
        if (row == QLatin1String("9A")) {
            // Created empty: the caption depends on the regulation in force for the period, and
            // showPeriodLabels fills it through m_labels.
            auto *caption = label(QString(), section);
            caption->setObjectName(QStringLiteral("Label3(%1)").arg(RowNineLabel));
            m_labels.insert(RowNineLabel, caption);
            grid->addWidget(caption, gridRow++, 0, 1, 6);
        }
        if (i < 8) {
            auto *caption = new QHBoxLayout;
            caption->addWidget(label(shownCaption(1, i + 1), section), 1);
            auto *codeLabel = new QLabel(section);
            codeLabel->setObjectName(QStringLiteral("Label3(%1)").arg(CodeLabels23[i]));
            m_labels.insert(CodeLabels23[i], codeLabel);
            grid->addLayout(caption, gridRow, 0);
            grid->addWidget(codeLabel, gridRow, 1);
        } else if (nine) {
            auto *caption = new QHBoxLayout;
            caption->addWidget(label(QStringLiteral("%1.").arg(row.right(1).toLower()), section));
            // The description has no field because it is not part of the typed data;
            // showPeriodLabels writes it from the kind of service held in the record.
            Cell desc = cell(QString(), Cell::Kind::Text, false);
            desc.next = to(b.code);
            caption->addWidget(addBox(b.kind, desc, section), 1);
            grid->addLayout(caption, gridRow, 0);
        } else { // row 10: the kind of income typed
            auto *caption = new QHBoxLayout;
            caption->addWidget(label(QStringLiteral("10."), section));
            Cell kind = cell(QStringLiteral("B1101"), Cell::Kind::Text, true);
            kind.maxLength = 50;
            kind.trimmed = true;
            kind.next = nextTyped(b.kind);
            caption->addWidget(addBox(b.kind, kind, section), 1);
            grid->addLayout(caption, gridRow, 0);
        }
        if (b.code >= 0) {
            Cell c = cell(cF113203::cell(1, row, 2), Cell::Kind::Text, true);
            c.maxLength = 10;
            c.rule = code(b.code, b.gross);
            c.next = nextTyped(b.code);
            QLineEdit *box = addBox(b.code, c, section);
            box->setAlignment(Qt::AlignCenter);
            grid->addWidget(box, gridRow, 1);
        }
        // Gross: typed in row 10 only; otherwise its successor is the row's first typed cell.
        Cell gross = cell(cF113203::cell(1, row, 3), Cell::Kind::Amount, ten);
        // In row 1 Enter goes from gross box 7 to rate box 26; in row 7, which has a net
        // percentage, from 19 to 20.
        gross.next = ten ? nextTyped(b.gross) : to(b.net >= 0 ? b.net : b.rate);
        grid->addWidget(addBox(b.gross, gross, section), gridRow, 2);
        if (b.net >= 0) {
            Cell net = cell(cF113203::cell(1, row, 4), Cell::Kind::Percent, true);
            net.next = nextTyped(b.net);
            grid->addWidget(addBox(b.net, net, section), gridRow, 3);
        }
        // Rows 1 to 9C refuse a rate of 0 as soon as it is entered. Row 10 has no such rule, since
        // an empty row may keep rate 0 and rowTenDivert judges it against the gross.
        Cell r = cell(cF113203::cell(1, row, 5), ten ? Cell::Kind::Percent : Cell::Kind::Rate, true);
        r.unbounded = ten; // row 10's rate is checked with the whole row, when its tax is left;
        if (!ten)
            r.rule = rate(b.rate);
        else // the return holds no rate of 100 or more: such a rate waits in its box for that check
            r.held = [this, self = b.rate] { return hundredthsOf(self) >= 10000; };
        // Comparison is in hundredths, so 99.99 % is 9999 and can be stored, while 100 % is 10000
        // and is held back.
        r.next = nextTyped(b.rate);
        grid->addWidget(addBox(b.rate, r, section), gridRow, 4);
        Cell tax = cell(cF113203::cell(1, row, 6), Cell::Kind::Amount, ten);
        if (ten) {
            tax.divert = [this] { return rowTenDivert(); };
            tax.rule = [this] { return rowTenRule(); };
            // This store writes two fields: without a gross it first clears the kind of income, so
            // that a text typed into an otherwise empty row does not stay in the record, and then
            // it writes the tax.
            tax.store = [this](const QString &) {
                if (amountOf(42) <= 0)
                    rec()->set(QStringLiteral("B1101"), QString()); // an empty row keeps no kind
                rec()->set(QStringLiteral("B1106"), amountOf(45));
            };
            tax.next = nextTyped(45);
        } else {
            // The gross of the next row; before a row of 9 or 10, its first box.
            const int next = i + 1 < rows ? (P23[i + 1].kind >= 0 ? P23[i + 1].kind : P23[i + 1].gross) : -1;
            // From row 1 this leads to gross box 9, from row 8 to description box 38, from row 9C
            // to box 40. Row 10 takes the other branch, so a following entry exists here.
            tax.next = to(next);
        }
        grid->addWidget(addBox(b.tax, tax, section), gridRow, 5);
        ++gridRow;
    }
    Cell total = cell(QStringLiteral("JMLB16"), Cell::Kind::Amount, false);
    total.setter = false;
    grid->addWidget(label(QStringLiteral("Jumlah"), section), gridRow, 0);
    grid->addWidget(addBox(Total23, total, section), gridRow++, 5);
    grid->addWidget(label(QStringLiteral("Terbilang"), section), gridRow, 0);
    // The words box is tied to the total box, whose amount it spells.
    grid->addWidget(addWords(Words23, Total23, section), gridRow, 1, 1, 5);
    top->addWidget(section);
    top->addStretch();
}

void frmF113203::buildPasal26(QWidget *page)
{
    auto *top = new QVBoxLayout(page);
    auto *section = new QGroupBox(QStringLiteral("2. PPh Pasal 26 yang telah dipotong :"), page);
    auto *grid = new QGridLayout(section);
    int column = 0;
    for (const char *h : {"Uraian", "MAP/KJS", "Jumlah Penghasilan Bruto\n(Rp)", "Perkiraan Penghasilan Neto (%)",
                          "Tarif (%)", "PPh yang dipotong\n(Rp)"})
        grid->addWidget(label(QString::fromLatin1(h), section), 0, column++);
    grid->setColumnStretch(0, 3);
    auto nextTyped = [this](int box) { return typedAfter(this, box); };
    auto to = [this](int box) { return focusOn(this, box); };
    const int rows = int(std::size(P26));
    for (int i = 0; i < rows; ++i) {
        const RowBoxes &b = P26[i];
        const QString row = QString::fromLatin1(b.row);
        grid->addWidget(label(shownCaption(2, i + 1), section), i + 1, 0);
        auto *codeLabel = new QLabel(section);
        codeLabel->setObjectName(QStringLiteral("Label3(%1)").arg(CodeLabels26[i]));
        m_labels.insert(CodeLabels26[i], codeLabel);
        grid->addWidget(codeLabel, i + 1, 1);
        Cell gross;
        gross.field = cF113203::cell(2, row, 3);
        gross.next = to(b.net >= 0 ? b.net : b.rate);
        grid->addWidget(addBox(b.gross, gross, section), i + 1, 2);
        if (b.net >= 0) {
            Cell net;
            net.field = cF113203::cell(2, row, 4);
            net.kind = Cell::Kind::Percent;
            net.typed = true;
            net.next = nextTyped(b.net);
            grid->addWidget(addBox(b.net, net, section), i + 1, 3);
        }
        Cell r;
        r.field = cF113203::cell(2, row, 5);
        r.kind = Cell::Kind::Rate;
        r.typed = true;
        // Copied into a local so that the rule keeps the number itself and does not refer to the
        // loop's row.
        const int rb = b.rate;
        r.rule = [this, rb] {
            return hundredthsOf(rb) <= 0 ? QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %")
                                         : QString();
        };
        r.next = nextTyped(b.rate);
        grid->addWidget(addBox(b.rate, r, section), i + 1, 4);
        Cell tax;
        tax.field = cF113203::cell(2, row, 6);
        // Row 10's tax has no following row and leads to the count of the first attachment, a box
        // that is created further down and found when Enter is pressed.
        tax.next = to(i + 1 < rows ? P26[i + 1].gross : CountC1);
        grid->addWidget(addBox(b.tax, tax, section), i + 1, 5);
    }
    Cell total;
    total.field = QStringLiteral("JMLB26");
    total.setter = false;
    grid->addWidget(label(QStringLiteral("Jumlah"), section), rows + 1, 0);
    grid->addWidget(addBox(Total26, total, section), rows + 1, 5);
    grid->addWidget(label(QStringLiteral("Terbilang"), section), rows + 2, 0);
    grid->addWidget(addWords(Words26, Total26, section), rows + 2, 1, 1, 5);
    top->addWidget(section);
    top->addWidget(attachmentBlock(QStringLiteral("Lampiran  :"), page));
    auto *report = new QFormLayout;
    report->addRow(QStringLiteral("Tanggal SPT"), reportPicker());
    top->addLayout(report);
    top->addStretch();
}

ReturnWindow::Cell::Divert frmF113203::rowTenDivert()
{
    // Row 10 examined when its tax is left: percentage and rate first. A rate
    // of 100 or more is never stored, in an empty row neither (the save asks
    // the same).
    const Cell::Divert rate100{QStringLiteral("Tarif Tidak Boleh Sama Dengan 100 %"), txtFld(44)};
    // Without a gross the row counts as empty and its other boxes are not examined, except for the
    // rate: 99.99 % passes, 100 % sends the focus to box 44.
    if (amountOf(42) <= 0)
        return hundredthsOf(44) >= 10000 ? rate100 : Cell::Divert{};
    // With a gross present, the first failing box in this order receives the focus: net, then
    // rate, then kind, then code. Gross 1,000,000 with net 0 and rate 0 therefore reports the net
    // first.
    if (hundredthsOf(43) <= 0)
        return {QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Sama Dengan 0 %"), txtFld(43)};
    if (hundredthsOf(44) <= 0)
        return {QStringLiteral("Tarif Tidak Boleh Sama Dengan 0 %"), txtFld(44)};
    if (hundredthsOf(44) >= 10000)
        return rate100;
    // Kind and code are asked for when the tax lies strictly between 0 and the gross. A tax
    // outside that range is left to rowTenRule, so its message is not hidden behind a missing
    // text.
    const qint64 tax = amountOf(45), gross = amountOf(42);
    if (tax > 0 && tax < gross && txtFld(40)->text().trimmed().isEmpty())
        return {QStringLiteral("Jenis Penghasilan Harus Diisi"), txtFld(40)};
    if (tax > 0 && tax < gross && txtFld(94)->text().trimmed().isEmpty())
        return {CodeMissing, txtFld(94)};
    return {};
}

// Returns the message for a tax that does not fit its gross, or an empty string when it does. With
// gross 500,000 a tax of 0 or of 500,000 is refused and 499,999 is accepted; with gross 0 a tax of
// 0 passes and a tax of 1 is refused.
QString frmF113203::rowTenRule()
{
    const qint64 gross = amountOf(42), tax = amountOf(45);
    const QString notAbove =
        QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");
    if (gross > 0) {
        if (tax <= 0)
            return QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        if (tax >= gross)
            return notAbove;
        return QString();
    }
    return tax > 0 ? notAbove : QString();
}

// The taxpayer number comes from the application state and the period and revision from the
// window; together they identify the return. Ownership of the opened record passes to the caller.
std::unique_ptr<ReturnRecord> frmF113203::openRecord() const
{
    auto r = std::make_unique<cF113203>();
    const AppState &s = App();
    r->OpenReturn(s.strNPWP, qint16(month()), qint16(year()), qint16(revision()));
    return r;
}

void frmF113203::beforeOpen()
{
    // The four lists the descriptions are looked up in (completed first when
    // a code is missing), and the button of the other-services list.
    cDataGateway gw;
    // Three lists belong to the dates of the regulations, the fourth to the first day of the
    // return's own period. They are fetched before the record is opened so that showPeriodLabels
    // can describe its service codes.
    for (const Pph23Regulations::Regulation *r :
         {Pph23Regulations::byDigit(0), Pph23Regulations::byDigit(1), Pph23Regulations::byDigit(2)})
        gw.GetTarifJasa(r->day, r->month, r->year);
    gw.GetTarifJasa(1, month(), year());
    // The visibility is decided afresh for each opening, since it depends on taxpayer, period and
    // revision.
    m_jasa->setVisible(cF113306().CekJasaLain(App().strNPWP, qint16(month()), qint16(year()), qint16(revision())));
}

void frmF113203::showPeriodLabels()
{
    const cF113203 *r = rec();
    const int m = month(), y = year();
    // Boxes 38, 39 and 90 belong to rows 9A, 9B and 9C, in that order; the first differs from the
    // others in the last argument of describe.
    txtFld(38)->setText(Pph23Services::describe(r->GetJenisJasaA(), m, y, true));
    txtFld(39)->setText(Pph23Services::describe(r->GetJenisJasaB(), m, y, false));
    txtFld(90)->setText(Pph23Services::describe(r->GetJenisJasaC(), m, y, false));
    m_labels.value(RowNineLabel)->setText(Pph23Regulations::forPeriod(m, y).captionText());
    // Account codes are numbered across both articles: 1 to 8 for the Pasal 23 rows, then 9 to 18
    // for Pasal 26, so its row 1 uses code 9. The lookups rely on the build methods having
    // inserted a label for every number in the two arrays; a missing one would give a null
    // pointer.
    for (int i = 0; i < 8; ++i)
        m_labels.value(CodeLabels23[i])->setText(cF113203::accountCode(i + 1, y));
    for (int i = 0; i < 10; ++i)
        m_labels.value(CodeLabels26[i])->setText(cF113203::accountCode(i + 9, y));
}

QStringList frmF113203::printForms() const
{
    // The period's list of other services first, when the return keeps one.
    cDataGateway gw;
    // The values are bound to the question marks by position, so their order must follow the
    // conditions. One matching row is enough to print the list before the return; a count of 0
    // leaves the return alone.
    const bool withList = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ?"
                                                   " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                                    {App().strNPWP, QStringLiteral("frmListJasa"), month(), year(), revision()})
                              .toInt() > 0;
    if (withList)
        return {QStringLiteral("frmListJasa"), QStringLiteral("F113203")};
    return {QStringLiteral("F113203")};
}

void frmF113203::openServices()
{
    auto *list = new frmListJasa;
    // The list receives the key of the open return before it is shown, so it works on the same
    // taxpayer, period and revision. A record must therefore be open.
    list->setReturn(rec()->key());
    list->showChild();
}
