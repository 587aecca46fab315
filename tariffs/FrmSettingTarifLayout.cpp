// The tariff window's layout: seven tabs laid out from the caption table, each
// in a scroll area so that the window fits a small screen with its buttons in
// view.
#include "tariffs/FrmSettingTarif.h"
#include "tariffs/TariffLayout.h"

#include "common/Validation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Word wrap lets a long caption grow downwards when its column is narrower than the text.
QLabel *label(const QString &text, QWidget *parent, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Writes one bold caption per column, starting at column 0, and leaves row on the next row, where
// the caller goes on filling the grid.
void heads(QGridLayout *grid, int &row, const QStringList &captions, QWidget *parent)
{
    for (int c = 0; c < captions.size(); ++c)
        grid->addWidget(label(captions.at(c), parent, true), row, c);
    ++row;
}
} // namespace

// Builds the tabs, then the buttons, then the connections. The order matters: the three net-income
// buttons exist only once buildTab() has run for article 23, and the connections at the end use
// their pointers.
void FrmSettingTarif::build()
{
    auto *top = new QVBoxLayout(this);
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    top->addWidget(SSTab2, 1);
    // Tabs are added in table order, so a position from TariffLayout::tabIndex() can go straight
    // to SSTab2, as the save does.
    for (int t = 0; t < TariffLayout::tabs().size(); ++t) {
        auto *scroll = new QScrollArea(SSTab2);
        // The page is resized with the view, so its stretching column uses the full width; scroll
        // bars come in when the page's minimum size no longer fits.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(buildTab(t));
        SSTab2->addTab(scroll, TariffLayout::tabs().at(t).caption);
    }
    cmdUbah = button("cmdUbah", QStringLiteral("&Ubah"), this);
    cmdSimpan = button("cmdSimpan", QStringLiteral("&Simpan"), this);
    cmdClose = button("cmdClose", QStringLiteral("&Tutup"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdUbah);
    buttons->addWidget(cmdSimpan);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    top->addLayout(buttons);

    // Ubah and Tutup are marked as causing no validation, so that a box with refused text does not
    // hold the user back from them.
    Validation::setCausesValidation(cmdUbah, false);
    Validation::setCausesValidation(cmdClose, false);
    connect(cmdUbah, &QPushButton::clicked, this, [this] { cmdUbah_Click(); });
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(); });
    Validation::onAction(cmdJasaPs23Per170Th2002, [this] { openNetIncome(NetIncomeList::Kep170); });
    Validation::onAction(cmdJasaPs23, [this] { openNetIncome(NetIncomeList::Per178); });
    Validation::onAction(cmdJasaPs23Per70Th2007, [this] { openNetIncome(NetIncomeList::Per70); });

    resize(900, 640);
}

// Returns a page without a parent; the scroll area takes ownership of it in build(). Article 17
// gets its ladder and a list of incomes, the others get rate lines, to which 21 adds a ladder and
// 23 its three buttons.
QWidget *FrmSettingTarif::buildTab(int tab)
{
    const TariffLayout::Tab &t = TariffLayout::tabs().at(tab);
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    if (t.pasal == 17) {
        grid->addWidget(label(QStringLiteral("Perhitungan Pasal 17 UU PPh :"), page, true), row++, 0, 1, 4);
        addLadder(grid, row, 17);
        grid->addWidget(
            label(QStringLiteral("Penghasilan Dalam Pasal 21 Yang Diberlakukan Perhitungan Pasal 17 :"), page, true),
            row++, 0, 1, 4);
        heads(grid, row, {QStringLiteral("No."), QStringLiteral("Jenis Penghasilan")}, page);
        for (const TariffLayout::Line &l : t.computedBy17) {
            grid->addWidget(label(l.no, page), row, 0);
            // A line without a number is a heading over the numbered ones and is set bold.
            grid->addWidget(label(l.caption, page, l.no.isEmpty()), row++, 1, 1, 3);
        }
    } else {
        grid->addWidget(label(QStringLiteral("Tarif Pemotongan :"), page, true), row++, 0, 1, 4);
        heads(grid, row, {QStringLiteral("No."), QStringLiteral("Jenis Penghasilan"), QStringLiteral("Nilai Tarif")},
              page);
        addRateLines(grid, row, t.pasal);
        if (t.pasal == 21) {
            grid->addWidget(label(QStringLiteral("Lapisan Penghasilan Dan Ketentuan Perhitungan :"), page, true), row++,
                            1, 1, 3);
            addLadder(grid, row, 21);
        }
        if (t.pasal == 23) {
            cmdJasaPs23Per170Th2002 = button(
                "cmdJasaPs23Per170Th2002",
                QStringLiteral("&Perkiraan Penghasilan Netto Jasa Lain ex. SK. Norvadi No. KEP-170/QV./2002"), page);
            cmdJasaPs23 = button(
                "cmdJasaPs23",
                QStringLiteral("P&erkiraan Penghasilan Netto Jasa Lain ex. PER. Norvadi No. PER-178/QV./2006"), page);
            cmdJasaPs23Per70Th2007 = button(
                "cmdJasaPs23Per70Th2007",
                QStringLiteral("Pe&rkiraan Penghasilan Netto Jasa Lain ex. PER. Norvadi No. PER-70/QV./2007"), page);
            // Each of the three has a mnemonic of its own.
            for (QPushButton *b : {cmdJasaPs23Per170Th2002, cmdJasaPs23, cmdJasaPs23Per70Th2007})
                grid->addWidget(b, row++, 0, 1, 4);
        }
    }
    // row is now the first unused row: it takes the spare height, so the rows above stay together
    // at the top.
    grid->setRowStretch(row, 1);
    return page;
}

// Writes one grid row per table line and moves row on past them, since buildTab() places the
// ladder or the buttons below.
void FrmSettingTarif::addRateLines(QGridLayout *grid, int &row, int pasal)
{
    const TariffLayout::Tab &t = TariffLayout::tabOf(pasal);
    QWidget *page = grid->parentWidget();
    for (const TariffLayout::Line &l : t.lines) {
        grid->addWidget(label(l.no, page), row, 0, Qt::AlignTop);
        // This row gets two boxes: the minimum in rupiah inside the caption and the rate in column
        // 2. The table's caption ends in an open bracket, which the last label closes.
        if (pasal == 23 && l.box == 8) {
            // The cooperative minimum stands inside the caption.
            auto *caption = new QHBoxLayout;
            caption->addWidget(label(l.caption, page));
            txtKoperasi = addBox(page, 23, -1, NumberBox::Amount);
            txtKoperasi->setMaximumWidth(txtKoperasi->minimumWidth());
            caption->addWidget(txtKoperasi);
            caption->addWidget(label(QStringLiteral(")"), page));
            caption->addStretch(1);
            grid->addLayout(caption, row, 1);
        } else {
            grid->addWidget(label(l.caption, page), row, 1);
        }
        // A heading has box -1 and must stop here, because addBox() takes a negative index for the
        // cooperative minimum.
        if (l.box >= 0) {
            grid->addWidget(addBox(page, pasal, l.box, NumberBox::Rate), row, 2);
            grid->addWidget(label(QStringLiteral("%"), page), row, 3);
        }
        ++row;
    }
}

// The ladder has a grid of its own, so its columns need not line up with those of the page, and it
// fills a single row of the outer grid.
void FrmSettingTarif::addLadder(QGridLayout *grid, int &row, int pasal)
{
    const TariffLayout::Tab &t = TariffLayout::tabOf(pasal);
    QWidget *page = grid->parentWidget();
    auto *ladder = new QGridLayout;
    ladder->addWidget(label(QStringLiteral("Lapisan Penghasilan"), page, true), 0, 0, 1, 4);
    ladder->addWidget(label(QStringLiteral("Nilai Tarif"), page, true), 0, 4, 1, 2);
    // Column 6 stays empty and takes the spare width, which keeps the boxes close to their
    // captions.
    ladder->setColumnStretch(6, 1);
    int r = 1;
    // The focus runs lower bound, upper bound, rate, layer by layer.
    for (const TariffLayout::Layer &l : t.ladder) {
        ladder->addWidget(label(QStringLiteral("Jumlah Penghasilan Diatas Rp."), page), r, 0);
        ladder->addWidget(addBox(page, pasal, l.lower, NumberBox::Bound), r, 1);
        // The top layer is open upwards: its upper is -1, as in {13, -1, 4} of article 17, and
        // columns 2 and 3 stay empty.
        if (l.upper >= 0) {
            ladder->addWidget(label(QStringLiteral("s.d. Rp."), page), r, 2);
            ladder->addWidget(addBox(page, pasal, l.upper, NumberBox::Bound), r, 3);
        }
        ladder->addWidget(addBox(page, pasal, l.rate, NumberBox::Rate), r, 4);
        ladder->addWidget(label(QStringLiteral("%"), page), r, 5);
        ++r;
    }
    grid->addLayout(ladder, row++, 0, 1, 4);
}

// For a numbered box, kind must agree with TariffLayout::kindOf(), because box_Validate() and
// readBox() later read the text by that kind and not by the one given here.
QLineEdit *FrmSettingTarif::addBox(QWidget *parent, int pasal, int index, NumberBox::Kind kind)
{
    auto *b = new QLineEdit(parent);
    const bool koperasi = index < 0;
    b->setObjectName(koperasi ? QString::fromLatin1(TariffLayout::Koperasi)
                              : TariffLayout::boxName(TariffLayout::tabOf(pasal).group, index));
    NumberBox::attach(b, kind, [this] { return isEditing(); });
    if (kind == NumberBox::Rate)
        b->setFixedWidth(70);
    else if (!koperasi)
        b->setMinimumWidth(150);
    if (koperasi) {
        Validation::setValidator(b, [this] { return koperasi_Validate(); });
    } else {
        // Boxes are filed by article and number, as the number alone is not unique: articles 4 and
        // 17 both have a box 0. The cooperative minimum is kept in txtKoperasi instead.
        m_boxes[pasal].insert(index, b);
        Validation::setValidator(b, [this, pasal, index] { return box_Validate(pasal, index); });
    }
    return b;
}
