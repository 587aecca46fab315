// The two tabs of the Pasal 21/26 return: rows 1 to 14 with their totals, and
// the final rows, the attachments and the report date.
#include "pph21/frmF113201.h"

#include "library/pph21/cF113201.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The label of return row 1..14, final rows as 15 and 16: the return's caption,
// four of them spaced as the window has always shown them.
QString caption(int row)
{
    // Rows without a case take the caption from cF113201, so a change of wording there does not
    // reach rows 1, 7, 15 and 16.
    switch (row) {
    case 1:
        return QStringLiteral(" 1. Pegawai Tetap");
    case 7:
        return QStringLiteral("7. Mantan Pegawai yang menerima Jasa Produksi, Tantiem,  Gratifikasi       dan Bonus");
    case 15:
        return QStringLiteral(
            "1. Penerima Uang Pesangon, Uang Tebusan Pensiun,Tunjangan Hari Tua /         Jaminan Hari "
            "Tua yang dibayarkan sekaligus");
    case 16:
        return QStringLiteral("2. Pejabat Negara, Pegawai Negeri Sipil, Anggota TNI/POLRI dan Pensiunan      yang "
                              "menerima Honorium dan Imbalan lain yang dibebankan kepada                 Keuangan "
                              "Negara/Daerah");
    default:
        return cF113201::rowCaption(row);
    }
}

// The txtFld number of the count cell of return row 1..14, final rows as 15, 16;
// gross and tax follow it.
int countBox(int row)
{
    // From row 3 on each row takes three numbers: row 3 starts at 11, row 4 at 14 and row 14 at 11
    // + 3 * 11 = 44, whose tax is 46, just below the total in 47. Rows 15 and 16 take 52 to 54 and
    // 55 to 57.
    if (row == 1)
        return 3;
    if (row == 2)
        return 8;
    if (row <= 14)
        return 11 + 3 * (row - 3);
    return row == 15 ? 52 : 55;
}

// The typed cells in the order Enter leads along them.
QList<int> typedPath()
{
    // Rows 1 and 2 are typed in full; from row 3 on only the count is. The path therefore runs 3,
    // 4, 5, 8, 9, 10, 11, 14 and so on to 44, then to the carried-over amount in 49 and the final
    // counts.
    QList<int> path = {3, 4, 5, 8, 9, 10};
    for (int row = 3; row <= 14; ++row)
        path << countBox(row);
    path << 49 << 52 << 55;
    return path;
}

const QString B15Low = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString B15High =
    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");
} // namespace

void frmF113201::buildFirstTab(QWidget *page)
{
    auto *top = new QVBoxLayout(page);
    const PeriodBoxes header = {.npwp = 0, .nama = 1, .alamat = 2, .masa = 63, .tahun = 64, .pemb = 51};
    top->addWidget(headerBlock(QStringLiteral("Pemotong Pajak :"), header, QStringLiteral("Tanggal Setor"), page));

    auto *section = new QGroupBox(QStringLiteral("PPh Pasal 21 dan atau Pasal 26 yang telah dipotong"), page);
    auto *grid = new QGridLayout(section);
    columnHeadings(grid,
                   {QStringLiteral("Golongan Penerima Penghasilan"), QStringLiteral("MAP/ KJS"),
                    QStringLiteral("Jumlah Penerima Penghasilan"), QStringLiteral("Jumlah Penghasilan Bruto (Rp)"),
                    QStringLiteral("PPh yang dipotong (Rp)")},
                   false, section);
    grid->setColumnStretch(0, 3);
    const QList<int> path = typedPath();
    // Gives a function and not the box itself, because the target often does not exist yet: box 44
    // leads to 49, which is only made after the loop. The box is looked up when the focus moves.
    auto to = [this](int i) { return [this, i]() -> QWidget * { return txtFld(i); }; };
    // Meant for typed cells of this tab only. An index missing from the path would give position
    // -1 and lead back to box 3, and the last entry, 55, has no successor.
    auto typedNext = [&](int index) { return to(path.at(path.indexOf(index) + 1)); };

    for (int row = 1; row <= 14; ++row) {
        const int c = countBox(row);
        // The first return row sits on grid row 2 and row 14 on 15, directly above Jumlah on 16.
        // Another return row would mean shifting the fixed grid rows 16 to 19.
        const int gridRow = row + 1;
        grid->addWidget(label(caption(row), section), gridRow, 0);
        auto *code = new QLabel(section);
        code->setObjectName(QStringLiteral("lblMAP(%1)").arg(row));
        // Appended in row order, so the label of a return row stands at position row - 1.
        m_codes << code;
        grid->addWidget(code, gridRow, 1);
        const bool wholeRowTyped = row <= 2;
        for (int k = 0; k < 3; ++k) {
            Cell cell;
            // k runs over count, gross and tax, which lie on consecutive box numbers c, c + 1 and
            // c + 2.
            cell.field = k == 0 ? cF113201::countCell(row) : k == 1 ? cF113201::grossCell(row) : cF113201::taxCell(row);
            cell.typed = k == 0 || wholeRowTyped;
            if (cell.typed)
                cell.next = typedNext(c + k);
            else // a shown cell leads to its right, from the tax to the next row's count
                cell.next = to(k == 1 ? c + 2 : row < 14 ? countBox(row + 1) : 49);
            if (row == 1 && k == 2) // only the tax of row 1 is checked against its gross
                cell.rule = [this] {
                    // Read when the rule runs, so it sees the current gross. With a gross of 1000,
                    // a tax of 0 is refused as too low, 1 to 999 pass, and 1000 is refused as too
                    // high. With a gross of 0, a tax of 0 passes and a positive one is refused as
                    // too high.
                    const qint64 gross = amountOf(4), tax = amountOf(5);
                    if (gross != 0 && tax <= 0)
                        return B15Low;
                    if ((gross != 0 && tax >= gross) || (gross == 0 && tax > 0))
                        return B15High;
                    return QString();
                };
            grid->addWidget(addBox(c + k, cell, section), gridRow, 2 + k);
        }
    }

    // One Cell serves boxes 47, 48 and 50; only its field changes between the calls, so the field
    // must be set before each addBox().
    Cell total;
    total.setter = false;
    total.field = QStringLiteral("JmlB164");
    grid->addWidget(label(QStringLiteral("Jumlah"), section), 16, 0);
    grid->addWidget(addBox(47, total, section), 16, 3);
    total.field = QStringLiteral("JmlB165");
    grid->addWidget(addBox(48, total, section), 16, 4);
    Cell forward;
    forward.field = QStringLiteral("JmlB175");
    forward.typed = true;
    // Box 52 is on the second tab, so that page is brought forward before the box is returned to
    // take the focus.
    forward.next = [this]() -> QWidget * {
        tabs()->setCurrentIndex(1);
        return txtFld(52);
    };
    grid->addWidget(label(QStringLiteral("Diperhitungkan kelebihan setor tahun/bulan sebelumnya"), section), 17, 0, 1,
                    4);
    grid->addWidget(addBox(49, forward, section), 17, 4);
    total.field = QStringLiteral("JmlB185");
    grid->addWidget(
        label(QStringLiteral("PPh Pasal 21 dan Pasal 26 yang masih harus disetor/kelebihan setor tahun/bulan "
                             "sebelumnya yang belum diperhitungkan"),
              section),
        18, 0, 1, 4);
    grid->addWidget(addBox(50, total, section), 18, 4);
    grid->addWidget(label(QStringLiteral("Terbilang"), section), 19, 0);
    // Spells out box 50, the amount still to be paid. This words box goes by a name, while the one
    // on the second tab has a number.
    grid->addWidget(addWords(QStringLiteral("txtTerbilang"), 50, section), 19, 1, 1, 4);

    top->addWidget(section);
    for (int i : {3, 4, 5, 49})
        txtFld(i)->setToolTip(QStringLiteral("Input Manual"));
    for (int i = 0; i + 1 < path.size(); ++i)
        setTabOrder(txtFld(path.at(i)), txtFld(path.at(i + 1)));
}

// Follows the pattern of the first tab for rows 15 and 16, where only the count is typed. Its
// labels continue the m_codes list that buildFirstTab() began.
void frmF113201::buildSecondTab(QWidget *page)
{
    auto *top = new QVBoxLayout(page);
    auto *section = new QGroupBox(QStringLiteral("Pajak Penghasilan Pasal 21 final yang dipotong"), page);
    auto *grid = new QGridLayout(section);
    columnHeadings(grid,
                   {QStringLiteral("Penerima Penghasilan"), QStringLiteral("MAP/KJS"),
                    QStringLiteral("Jumlah Penerima Penghasilan"), QStringLiteral("Jumlah Penghasilan Bruto (Rp)"),
                    QStringLiteral("PPh yang dipotong (Rp)")},
                   false, section);
    grid->setColumnStretch(0, 3);
    auto to = [this](int i) { return [this, i]() -> QWidget * { return txtFld(i); }; };
    for (int row = 15; row <= 16; ++row) {
        const int c = countBox(row);
        // Row 15 lands on grid row 2 and row 16 on 3, which leaves 4 for Jumlah and 5 for the
        // words.
        const int gridRow = row - 13;
        grid->addWidget(label(caption(row), section), gridRow, 0);
        auto *code = new QLabel(section);
        code->setObjectName(QStringLiteral("lblMAP(%1)").arg(row));
        m_codes << code;
        grid->addWidget(code, gridRow, 1);
        for (int k = 0; k < 3; ++k) {
            Cell cell;
            cell.field = k == 0 ? cF113201::countCell(row) : k == 1 ? cF113201::grossCell(row) : cF113201::taxCell(row);
            cell.typed = k == 0;
            // The typed counts lead from 52 to 55 and on to the attachments. The shown cells go 53
            // to 54 to 55 and 56 to 57 to 61, the count box of the first attachment.
            if (k == 0 && row == 15)
                cell.next = to(55);
            else if (k == 0)
                cell.next = [this]() -> QWidget * { return attachmentBox(1); };
            else
                cell.next = to(k == 1 ? c + 2 : row == 15 ? 55 : 61);
            grid->addWidget(addBox(c + k, cell, section), gridRow, 2 + k);
        }
    }
    Cell total;
    total.setter = false;
    grid->addWidget(label(QStringLiteral("Jumlah"), section), 4, 0);
    total.field = QStringLiteral("JmlB214");
    grid->addWidget(addBox(58, total, section), 4, 3);
    total.field = QStringLiteral("JmlB215");
    grid->addWidget(addBox(59, total, section), 4, 4);
    grid->addWidget(label(QStringLiteral("Terbilang"), section), 5, 0);
    // Box 60 spells out box 59, the total of the final tax.
    grid->addWidget(addWords(60, 59, section), 5, 1, 1, 4);
    top->addWidget(section);

    top->addWidget(attachmentBlock(QStringLiteral("C. Lampiran"), page));
    auto *report = new QFormLayout;
    report->addRow(QStringLiteral("Tanggal SPT"), reportPicker());
    top->addLayout(report);
    top->addStretch();
    // Both boxes exist by now. This puts 55 directly after 52, ahead of the shown cells 53 and 54
    // that were created between them.
    setTabOrder(txtFld(52), txtFld(55));
}
