/*
 * Lays out the monthly return: windowDesign() fixes the names, dates and attachments, and
 * buildPage() then places the numbered boxes row by row. Its small lambdas share three running
 * values: the grid row, the position among the typed rates, and the list of code labels. The order
 * of the row calls therefore decides the label indexes and the path between the rates. The other
 * amounts are shown, not typed.
 */
#include "pph15/frmF113205.h"

#include "library/pph15/cF113205.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// The count boxes 31 and 32 belong to the attachments, the others to the page. The search for the
// next box in buildPage() depends on these values, so renumbering a box affects the path as well.
constexpr int TotalBox = 29, WordsBox = 30, PaymentsBox = 31, CertificatesBox = 32, ToPayBox = 16;
// The typed rates in their order; after the last comes the first attachment.
constexpr int Rates[] = {6, 9, 12, 18, 21, 24, 27};
// The five rows' captions; their runs of spaces break the lines at the places
// the printed form has them.
const char *const RowCaption[] = {
    "  1.         Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran Dalam Negeri ",
    "  2.         Imbalan Yang Diterima/Diperoleh Sehubungan  Dengan Pengangkutan Orang Dan                 /Atau  "
    "Barang  Termasuk Penyewaan Kapal Laut Oleh  Perusahaan Pelayaran                        Dalam Negeri",
    "   3.        Imbalan Charter Kapal Laut Dan / Atau Pesawat  Udara Yang Dibayarkan Atau                          "
    "Terutang Kepada  Perusahaan Pelayaran Dan /Atau Penerbangan Luar Negeri ",
    "  4.         Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan                      /Atau "
    "Barang Termasuk Charter Kapal Laut Dan/Atau Pesawat Udara Oleh                                 Perusahaan "
    "Pelayaran Dan/Atau Penerbangan Luar Negeri",
    "  5.         Imbalan Charter Pesawat Udara Yang Dibayarkan / Terutang Kepada Perusahaan                 "
    "Penerbangan  "
    "Dalam Negeri"};

ReturnWindow::Design windowDesign()
{
    ReturnWindow::Design d("F113205", 15, 10183, "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 15");
    d.setNames("cmdUpdate", "cmdCetak", "cmdTutup", "cmdHelp", "DTPicker1", "DTPicker2", "DtB", "DtL");
    // Box 6, the first typed rate, follows the payment date; the tab order at the end of
    // buildPage() starts the same way.
    d.afterPaymentBox = Rates[0];
    d.headerFields = {QStringLiteral("NPWP"), QStringLiteral("NmWP"), QStringLiteral("ALM")};
    d.datesOnSave = true;
    d.reportBeforePayment = ReturnWindow::Design::reportBeforePaymentOnOneLine();
    d.saveQuestion = QStringLiteral("Apakah Data Tersebut Akan Disimpan?");
    d.wordsSuffix.clear();
    // Neighbouring literals without a comma join into one caption, so the array has five entries.
    // The loop below has that count written out and must change with it.
    const char *const captions[] = {
        "Surat Setoran Pajak sebanyak", "Surat Kuasa Khusus,", "Daftar Bukti Pemotongan PPh Pasal 15,",
        "Bukti Pemotongan PPh Pasal 15 sebanyak",
        "Fotokopi Surat Keterangan Domisili/Certificate Of Residence (COR) yang berlaku tidak lebih dari 1 (satu) "
        "tahun "
        "dari tanggal pemotongan apabila pemotongan pajak dihitung dengan mempertimbangkan Perjanjian Penghindaran "
        "Pajak Berganda (P3B)"};
    const QString sheets = QStringLiteral("lembar,");
    for (int i = 0; i < 5; ++i) {
        ReturnWindow::Attachment a;
        // Check boxes count from 0 and the count fields from 1: Chk(0) goes with C1, Chk(3) with
        // C4.
        a.checkName = QStringLiteral("Chk(%1)").arg(i);
        a.caption = QString::fromLatin1(captions[i]);
        if (i == 0)
            a.setCount(PaymentsBox, QStringLiteral("C1"), sheets);
        else if (i == 3)
            a.setCount(CertificatesBox, QStringLiteral("C4"), sheets);
        d.attachments << a;
    }
    return d;
}
} // namespace

frmF113205::frmF113205(QWidget *parent) : CodedReturnWindow(windowDesign(), parent)
{
    buildPage(addTab(QStringLiteral("PPh Pasal 15")));
}

void frmF113205::buildPage(QWidget *page)
{
    const PeriodBoxes header = {.npwp = 2, .nama = 3, .alamat = 4, .masa = 1, .tahun = 33, .pemb = 35};
    RowsPage p =
        rowsPage(page, QStringLiteral("Pemotong Pajak :"), header, QStringLiteral("PPh Pasal 15 yang telah dipotong :"),
                 {QStringLiteral("No."), QStringLiteral("U r a i a n"), QStringLiteral("MAP/KJS"),
                  QStringLiteral("Jumlah Bruto Imbalan (Rp)"), QStringLiteral("Tarif (%)"),
                  QStringLiteral("PPh yang dipotong/terutang (Rp)")},
                 true);
    // References of their own, not structured bindings: the row step below
    // captures them, which not every compiler takes of a binding.
    QGroupBox *const section = p.section;
    QGridLayout *const grid = p.grid;
    // A reference, so that endRowsPage(p, ...) sees the row reached after the last line. A copy
    // would leave p.row where rowsPage() set it.
    int &gridRow = p.row;

    // Shown cells lead to the next box by number (past the to-pay, total and
    // words boxes); a rate to the next row's rate, the last to the attachments.
    auto nextOf = [this](int index) {
        // Returns a function instead of a widget, because the next box often does not exist yet
        // while this one is being made. The index is captured by value, as nextOf() has returned
        // by the time the function runs.
        return [this, index]() -> QWidget * {
            int n = index + 1;
            // From 15 the search passes 16 and stops at 17; from 28 it passes 29 and 30 and stops
            // at 31. Numbers above 32 are no longer in this sequence (33 is the year in the
            // header), so they lead to the report picker.
            while (n == ToPayBox || n == TotalBox || n == WordsBox)
                ++n;
            return n > CertificatesBox ? static_cast<QWidget *>(reportPicker()) : txtFld(n);
        };
    };
    auto rateNext = [this](int at) {
        return [this, at]() -> QWidget * {
            // Position 0 leads to Rates[1], box 9; position 6 is the last, so it goes to the
            // attachments. The cast gives both branches one type, which pointers to different
            // widget classes lack.
            return at + 1 < int(std::size(Rates)) ? static_cast<QWidget *>(txtFld(Rates[at + 1])) : attachmentBox(1);
        };
    };
    auto shown = [&](int index, const char *field) {
        Cell c;
        c.field = QString::fromLatin1(field);
        // These amounts are computed from the stored documents, so no entry is to be written back.
        c.setter = false;
        c.next = nextOf(index);
        return c;
    };
    // Advances only on rows that have a rate, so the calls of line() must bring the rates in the
    // order of Rates: 6, 9, 12, 18, 21, 24, 27.
    int rateAt = 0;
    // A row: its number, caption, code label (or none), and its three cells (0: none).
    auto line = [&](const char *number, const QString &caption, bool code, int gross, const char *grossField, int rate,
                    const char *rateField, int tax, const char *taxField) {
        grid->addWidget(label(QString::fromLatin1(number), section), gridRow, 0, Qt::AlignTop);
        grid->addWidget(label(caption, section), gridRow, 1);
        if (code) {
            auto *l = new QLabel(section);
            // The size before the label is appended is its index, so names and codeLabel() both
            // count from 0.
            l->setObjectName(QStringLiteral("lblKode(%1)").arg(m_codes.size()));
            m_codes << l;
            grid->addWidget(l, gridRow, 2);
        }
        // Box number 0 stands for "no cell", so a real box 0 could not be placed through this
        // function.
        if (gross)
            grid->addWidget(addBox(gross, shown(gross, grossField), section), gridRow, 3);
        if (rate) {
            Cell r;
            r.field = QString::fromLatin1(rateField);
            r.kind = Cell::Kind::Rate;
            r.typed = true;
            r.next = rateNext(rateAt++);
            grid->addWidget(addBox(rate, r, section), gridRow, 4);
        }
        if (tax)
            grid->addWidget(addBox(tax, shown(tax, taxField), section), gridRow, 5);
        ++gridRow;
    };
    // The number argument is empty because the caption text already begins with its own "1."; the
    // later rows do the same.
    line("", QString::fromLatin1(RowCaption[0]), true, 5, "B13", 6, "B14", 7, "B15");
    // A caption without cells of its own spans columns 1 to 5. It bypasses line(), so it has to
    // advance the row itself.
    grid->addWidget(label(QString::fromLatin1(RowCaption[1]), section), gridRow++, 1, 1, 5);
    line("", QStringLiteral("a. Penghasilan dari Indonesia"), false, 8, "B2A3", 9, "B2A4", 10, "B2A5");
    line("", QStringLiteral("b. Penghasilan dari luar Indonesia"), false, 11, "B2B3", 12, "B2B4", 13, "B2B5");
    line("", QStringLiteral("c. PPh Pasal 24 yang dapat diperhitungkan"), false, 0, nullptr, 0, nullptr, 14, "B2C5");
    line("", QStringLiteral("d. PPh yang dipotong pihak lain"), false, 0, nullptr, 0, nullptr, 15, "B2D5");
    {
        // The tax row 2 leaves to pay stands in the description column, after its caption.
        auto *toPayLine = new QHBoxLayout;
        toPayLine->addWidget(label(QStringLiteral("PPh yang harus dibayar sendiri :"), section));
        toPayLine->addWidget(label(QStringLiteral("( a + b ) - ( c + d )"), section));
        Cell toPay = shown(ToPayBox, "B2D1");
        // The credits c and d can exceed the tax a and b: 100 + 50 less 120 + 60 is -30, a
        // negative amount to be shown in brackets.
        toPay.bracketsBelowZero = true;
        toPayLine->addWidget(addBox(ToPayBox, toPay, section));
        grid->addLayout(toPayLine, gridRow, 1);
        // Made by hand since this row does not go through line(). It must stay between rows 1 and
        // 3, because its place in m_codes makes it index 1 and row 3's label index 2.
        auto *l = new QLabel(section);
        l->setObjectName(QStringLiteral("lblKode(%1)").arg(m_codes.size()));
        m_codes << l;
        grid->addWidget(l, gridRow++, 2);
    }
    line("", QString::fromLatin1(RowCaption[2]), true, 17, "B33", 18, "B34", 19, "B35");
    grid->addWidget(label(QString::fromLatin1(RowCaption[3]), section), gridRow++, 1, 1, 5);
    line("", QStringLiteral("a. PPh yang disetor sendiri"), true, 20, "B4A3", 21, "B4A4", 22, "B4A5");
    line("", QStringLiteral("b. PPh yang dipotong pihak lain"), false, 23, "B4B3", 24, "B4B4", 25, "B4B5");
    line("", QString::fromLatin1(RowCaption[4]), true, 26, "B53", 27, "B54", 28, "B55");
    endRowsPage(p, TotalBox, shown(TotalBox, "JmlB5"), WordsBox);

    // The typed path: the rates, row by row.
    setTabOrder(paymentPicker(), txtFld(Rates[0]));
    // setTabOrder() puts its second widget behind its first, so the pairs run forward: 6 to 9,
    // then 9 to 12, up to 24 to 27. It needs existing widgets, hence its place after the rows.
    for (size_t i = 1; i < std::size(Rates); ++i)
        setTabOrder(txtFld(Rates[i - 1]), txtFld(Rates[i]));
}
