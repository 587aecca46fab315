/*
 * Lays out the monthly return on one tab: thirteen lines of base, rate and tax, a total and six
 * attachments. The constructor passes windowDesign to the base class and then calls buildPage,
 * which creates the boxes and links them. Box numbers of the lines come from BaseBoxes through
 * boxOf, so a renumbering starts there. Focus is described twice, by the next function of each
 * cell and by the tab order over the rates, and the two should be kept in agreement.
 */
#include "pph4/frmF113204.h"

#include "library/pph4/cF113204.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// The base box of line 1..13; its rate and tax follow it.
constexpr int BaseBoxes[13] = {3, 6, 9, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42};
constexpr int TotalBox = 45, PaymentsBox = 12, CertificatesBox = 13;

// The attachments on screen, two to a row; the flag each stands for.
constexpr int Flags[6] = {1, 2, 4, 3, 6, 5};

ReturnWindow::Design windowDesign()
{
    ReturnWindow::Design d("F113204", 4, 10152, "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 4 AYAT (2)");
    d.setNames("cmdSimpan", "cmdCetak", "cmdTutup", "cmdHelp", "dtTglPsl2126", "DTPicker1", "TGL_SETOR", "TGL_LAPOR");
    d.afterPaymentBox = BaseBoxes[0] + 1;
    d.headerFields = {QStringLiteral("NPWP"), QStringLiteral("NmWP"), QStringLiteral("ALM")};
    d.datesOnSave = true;
    d.saveQuestion = QStringLiteral("Apakah Data Tersebut Akan Disimpan?");
    d.reportBeforePayment = ReturnWindow::Design::reportBeforePaymentOnOneLine();
    const QString sheets = QStringLiteral("Lembar");
    const QList<QPair<QString, QString>> lines = {
        {QStringLiteral("Check1"), QStringLiteral("Surat Setoran Pajak Sebanyak")},
        {QStringLiteral("Check2"), QStringLiteral("Surat Kuasa Khusus")},
        {QStringLiteral("Check4"), QStringLiteral("Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2) Sebanyak")},
        {QStringLiteral("Check3"), QStringLiteral("Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 ayat (2)")},
        {QStringLiteral("Check6"), QStringLiteral("Daftar Perantara Perdagangan Efek, Pemungutan PPh Final Atas "
                                                  "Penghasilan Dari Penjualan Saham dan atau Obligasi Yang "
                                                  "Diperdagangkan di Bursa Efek")},
        {QStringLiteral("Check5"), QStringLiteral("Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan/atau "
                                                  "Obligasi Per Hari")},
    };
    // Flags runs parallel to lines, so both need the same order and length. For example, i = 2 is
    // Check4 with flag 4, and i = 3 is Check3 with flag 3.
    for (int i = 0; i < lines.size(); ++i) {
        ReturnWindow::Attachment a;
        a.checkName = lines.at(i).first;
        a.caption = lines.at(i).second;
        a.box = Flags[i];
        // Only the payment slips (flag 1) and the certificates (flag 4) carry a number of sheets;
        // the other four are plain ticks.
        if (Flags[i] == 1)
            a.setCount(PaymentsBox, QStringLiteral("C1"), sheets);
        else if (Flags[i] == 4)
            a.setCount(CertificatesBox, QStringLiteral("C4"), sheets);
        d.attachments << a;
    }
    return d;
}
} // namespace

int frmF113204::boxOf(int line, int column)
{
    return BaseBoxes[qBound(1, line, 13) - 1] + (column - 3);
}

frmF113204::frmF113204(QWidget *parent) : CodedReturnWindow(windowDesign(), parent)
{
    buildPage(addTab(QStringLiteral("PPh Pasal 4 Ayat (2)")));
}

void frmF113204::buildPage(QWidget *page)
{
    // The header uses 0 to 2 and 46 to 48, on either side of the line boxes and the total.
    const PeriodBoxes header = {.npwp = 0, .nama = 1, .alamat = 2, .masa = 46, .tahun = 47, .pemb = 48};
    RowsPage p = rowsPage(page, QStringLiteral("Pemotong Pajak :"), header,
                          QStringLiteral("PPh Pasal 4 ayat (2) yang telah dipotong :"),
                          {QStringLiteral("No."), QStringLiteral("U r a i a n"), QStringLiteral("MAP/KJS"),
                           QStringLiteral("Nilai Objek Pajak (Rp.)"), QStringLiteral("Tarif (%)"),
                           QStringLiteral("PPh yang dipotong/dipungut/      disetor sendiri (Rp.)")});
    // The names are bound by reference, so each step of gridRow changes p itself and endRowsPage
    // later sees the row below the last line.
    auto &[top, body, section, grid, gridRow] = p;

    // Where focus goes from each cell: a rate to the next line's rate (the
    // last to the first attachment), a base to its rate, a tax to the next
    // line's base (the last to the payment sheets).
    auto rateAfter = [this](int line) {
        // The target is looked up when focus moves, not now: while one line is being built, the
        // boxes of the next do not exist yet.
        return [this, line]() -> QWidget * {
            return line < 13 ? static_cast<QWidget *>(txtFld(boxOf(line + 1, 4))) : attachmentBox(1);
        };
    };
    auto taxAfter = [this](int line) {
        return [this, line]() -> QWidget * { return txtFld(line < 13 ? boxOf(line + 1, 3) : PaymentsBox); };
    };
    for (int line = 1; line <= 13; ++line) {
        // lines() counts from 0 and must hold an entry for each of the thirteen lines.
        const cF113204::Line &cells = cF113204::lines().at(line - 1);
        grid->addWidget(label(cells.number, section), gridRow, 0, Qt::AlignTop);
        // A heading shares its row with the line number and spans the five columns beside it. The
        // caption, code and boxes then go one row lower.
        if (!cells.heading.isEmpty())
            grid->addWidget(label(cells.heading, section), gridRow++, 1, 1, 5);
        grid->addWidget(label(cells.caption, section), gridRow, 1);
        auto *code = new QLabel(section);
        code->setObjectName(QStringLiteral("lblKode(%1)").arg(line));
        m_codes << code;
        grid->addWidget(code, gridRow, 2);
        // Base and tax are computed, so both have setter off; the rate between them is the typed
        // cell.
        Cell base;
        base.field = cells.base;
        base.setter = false;
        base.next = [this, line]() -> QWidget * { return txtFld(boxOf(line, 4)); };
        Cell rate;
        rate.field = cells.rate;
        rate.kind = Cell::Kind::Rate;
        rate.typed = true;
        rate.next = rateAfter(line);
        Cell tax;
        tax.field = cells.tax;
        tax.setter = false;
        tax.next = taxAfter(line);
        grid->addWidget(addBox(boxOf(line, 3), base, section), gridRow, 3);
        grid->addWidget(addBox(boxOf(line, 4), rate, section), gridRow, 4);
        grid->addWidget(addBox(boxOf(line, 5), tax, section), gridRow, 5);
        ++gridRow;
    }
    Cell total;
    total.setter = false;
    total.field = QStringLiteral("JmlB5");
    endRowsPage(p, TotalBox, total);

    // The typed path: the rates, line by line.
    setTabOrder(paymentPicker(), txtFld(boxOf(1, 4)));
    // Stops at 12 because each step links a line to the one after it: box 4 to 7, 7 to 10, 10 to
    // 16 and so on. The boxes must already exist here.
    for (int line = 1; line < 13; ++line)
        setTabOrder(txtFld(boxOf(line, 4)), txtFld(boxOf(line + 1, 4)));
}
