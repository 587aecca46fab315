/*
 * Shows a read-only recap of tax deposits, filtered by article, account code, deposit type and
 * date range, with their total. The constructor builds and wires the widgets, onLoad sets the
 * starting article and dates, and onActivate goes through chooseArticle, which refills both code
 * lists and ends in rebuild. A change of any filter ends in rebuild too, which asks the library
 * afresh and hands one result to both the grid and the total box. m_pasal must be settled before
 * the code lists are filled, since the codes on offer depend on it.
 */
#include "payments/frmRekafSSP.h"

#include "payments/LazyRowsModel.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/Services.h"
#include "library/core/Clock.h"
#include "library/payments/SSPList.h"
#include "library/payments/SSPRecap.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Must stay entry 0 of both code lists: rebuild tests the index, not this text.
const QString All = QStringLiteral("<Semua>");
// Runs parallel to the entries of cmbPasal, so both must keep the same order. Index 3, "Pasal 4
// Ayat (2)", gives 4.
const int Articles[] = {21, 22, 23, 4, 15};

template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QDateEdit *picker(const char *name, QWidget *parent)
{
    auto *d = named(new QDateEdit(parent), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}
} // namespace

frmRekafSSP::frmRekafSSP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmRekafSSP"), QStringLiteral("Rekaf Pembayaran Surat Setoran Pajak (SPP)"), 10040,
                  parent)
{
    auto *top = new QVBoxLayout(this);
    auto *codes = new QHBoxLayout;
    cmbPasal = named(new QComboBox(this), "cmbPasal");
    cmbMAP = named(new QComboBox(this), "cmbMAP");
    cmbKJS = named(new QComboBox(this), "cmbKJS");
    codes->addWidget(new QLabel(QStringLiteral("Kode Pasal    :"), this));
    codes->addWidget(cmbPasal, 2);
    codes->addWidget(new QLabel(QStringLiteral("Kode MAP :"), this));
    codes->addWidget(cmbMAP, 1);
    codes->addWidget(new QLabel(QStringLiteral("Kode Jenis Setoran :"), this));
    codes->addWidget(cmbKJS, 1);
    top->addLayout(codes);
    auto *dates = new QHBoxLayout;
    dtMasaPajak1 = picker("dtMasaPajak1", this);
    dtMasaPajak2 = picker("dtMasaPajak2", this);
    dates->addWidget(new QLabel(QStringLiteral("Tanggal SSP :"), this));
    dates->addWidget(dtMasaPajak1);
    dates->addWidget(new QLabel(QStringLiteral("s.d."), this));
    dates->addWidget(dtMasaPajak2);
    dates->addStretch();
    top->addLayout(dates);
    lvSSP = named(new QTableView(this), "lvSSP");
    m_model = new LazyRowsModel({QStringLiteral("Nomor"), QStringLiteral("Kode MAP"),
                                 QStringLiteral("Kode Jenis Setoran"), QStringLiteral("Tanggal Pembayaran"),
                                 QStringLiteral("NTPP"), QStringLiteral("Jumlah Nominal SSP (Rp.)")},
                                {5}, this);
    Grid::setUp(lvSSP, m_model, {900, 1500, 2200, 2200, 3000, 3000});
    top->addWidget(lvSSP, 1);
    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Jumlah Total Pembayaran SSP (Rp.) :"), this));
    txtJumlah = named(new QLineEdit(QStringLiteral("0"), this), "txtJumlah");
    BoxWidth::amountBox(txtJumlah);
    txtJumlah->setFocusPolicy(Qt::NoFocus);
    txtJumlah->setMaximumWidth(200);
    Look::setReadOnly(txtJumlah, true);
    total->addWidget(txtJumlah);
    top->addLayout(total);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cmdTutup = named(new QPushButton(QStringLiteral("&Tutup"), this), "cmdTutup");
    auto *cmdHelp = named(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
    buttons->addWidget(cmdTutup);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);

    cmbPasal->addItems({QStringLiteral("SPT RAr Ivad Pasal 21/26"), QStringLiteral("SPT RAr Ivad Pasal 22"),
                        QStringLiteral("SPT RAr Ivad Pasal 23/26"), QStringLiteral("SPT RAr Ivad Pasal 4 Ayat (2)"),
                        QStringLiteral("SPT RAr Ivad Pasal 15")});
    // activated fires when the user picks an entry, not on setCurrentIndex, so chooseArticle can
    // refill and reset the lists without setting off a rebuild for each step.
    connect(cmbPasal, &QComboBox::activated, this, [this] { chooseArticle(); });
    connect(cmbMAP, &QComboBox::activated, this, [this] { rebuild(); });
    connect(cmbKJS, &QComboBox::activated, this, [this] { rebuild(); });
    // Unlike activated, dateChanged also fires when code sets the date, which is why onLoad blocks
    // it.
    connect(dtMasaPajak1, &QDateEdit::dateChanged, this, [this] { rebuild(); });
    connect(dtMasaPajak2, &QDateEdit::dateChanged, this, [this] { rebuild(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    resize(900, 520);
}

void frmRekafSSP::onLoad()
{
    m_pasal = 21;
    // The recap starts on the current month so far.
    const QDate today = Clock::today();
    // Without the blockers each setDate would run rebuild, the first time with only half of the
    // range set. They last to the end of the method; the first query is left to onActivate.
    const QSignalBlocker b1(dtMasaPajak1), b2(dtMasaPajak2);
    dtMasaPajak1->setDate(QDate(today.year(), today.month(), 1));
    dtMasaPajak2->setDate(today);
    // This does not emit activated, so m_pasal is set by hand above to match entry 0.
    cmbPasal->setCurrentIndex(0);
}

void frmRekafSSP::onActivate()
{
    // Every activation puts both code lists back on "<Semua>", while the article and the dates
    // stay as the user left them.
    chooseArticle();
}

void frmRekafSSP::chooseArticle()
{
    const int at = cmbPasal->currentIndex();
    // The index is -1 when nothing is chosen; m_pasal then keeps its last value.
    if (at >= 0 && at < int(std::size(Articles)))
        m_pasal = Articles[at];
    // Entry 0 is put in before the library is asked, so it is there whatever becomes of those
    // calls.
    for (QComboBox *c : {cmbMAP, cmbKJS}) {
        c->clear();
        c->addItem(All);
    }
    Trap([this] {
        cmbMAP->addItems(SSPRecap::offeredAccountCodes(m_pasal));
        cmbKJS->addItems(SSPRecap::offeredDepositTypes(m_pasal));
    });
    cmbMAP->setCurrentIndex(0);
    cmbKJS->setCurrentIndex(0);
    rebuild();
}

void frmRekafSSP::rebuild()
{
    Trap([this] {
        // Index 0 goes to the library as a null string, not as the text "<Semua>", which is no
        // code.
        const QString map = cmbMAP->currentIndex() == 0 ? QString() : cmbMAP->currentText();
        const QString jns = cmbKJS->currentIndex() == 0 ? QString() : cmbKJS->currentText();
        // The count and the total now, a row when the grid shows it.
        std::shared_ptr<const SSPList> rows =
            SSPRecap::list(App().strNPWP, m_pasal, dtMasaPajak1->date(), dtMasaPajak2->date(), map, jns);
        // The function holds its own share of the list, so the rows stay alive after rebuild
        // returns and can be read when the grid asks for them.
        m_model->setRows(rows->count(), [rows](int row, int column) {
            const SSPRow &r = rows->row(row);
            switch (column) {
            case 0:
                return QString::number(row + 1);
            case 1:
                return r.kdMAP;
            case 2:
                return r.kdJnsStr;
            case 3:
                return r.tglSSP.toString(QStringLiteral("dd/MM/yyyy"));
            case 4:
                return r.ntpp;
            default:
                return Fmt::amount(r.jmlByr);
            }
        });
        // Taken from the list itself, so the total covers the rows the grid has not read yet.
        txtJumlah->setText(Fmt::amount(rows->total()));
    });
}
