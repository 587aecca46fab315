/*
 * Shows the services of one Pasal 23/26 return with gross and tax per row and the two totals
 * underneath. The constructor only builds the widgets; onLoad creates the cJasaLain reader, and
 * each activation runs fill(), which settles the key of the return, opens the return through the
 * reader if needed and replaces rows and totals. print() previews the report from the same m_key
 * that fill() works on. onUnload drops the reader, while the key stays in the window.
 */
#include "pph23/frmListJasa.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/RowsModel.h"
#include "common/Services.h"

#include "library/pph23/cJasaLain.h"
#include "library/printing/cReportPrinter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <numeric>

namespace {
// Display only: the focus policy takes clicks but not Tab, so keyboard users pass it by while the
// amount can still be selected with the mouse.
QLineEdit *totalBox(const QString &name, QWidget *parent)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    BoxWidth::amountBox(b);
    Look::setReadOnly(b, true);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}
} // namespace

frmListJasa::frmListJasa(QWidget *parent)
    : ChildWindow(QStringLiteral("frmListJasa"),
                  QStringLiteral("Daftar Jasa lain ex. PER Norvadi No. PER-178/QV./2006"), 10110, parent)
{
    auto *top = new QVBoxLayout(this);
    m_model = new TextRowsModel({QStringLiteral("No."), QStringLiteral("Uraian Jasa"),
                                 QStringLiteral("Jumlah Penghasilan (Rp)"), QStringLiteral("Jumlah Objek Pajak (Rp)")},
                                false, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lvJasa"));
    const QList<int> widths = {500, 6000, 2500, 2500};
    Grid::setUp(m_view, m_model, widths);
    // The services' names take what the amounts leave of the list's width.
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The four widths add up to 11500, which keeps the view from shrinking below the room its
    // columns were given, although column 1 stretches.
    m_view->setMinimumWidth(Grid::twips(std::accumulate(widths.begin(), widths.end(), 0)));
    top->addWidget(m_view);
    auto *totals = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Jumlah"), this);
    label->setObjectName(QStringLiteral("Label1"));
    totals->addWidget(label, 1);
    m_gross = totalBox(QStringLiteral("txtFld(0)"), this);
    m_tax = totalBox(QStringLiteral("txtFld(1)"), this);
    totals->addWidget(m_gross);
    totals->addWidget(m_tax);
    top->addLayout(totals);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cetak = new QPushButton(QStringLiteral("&Cetak"), this);
    cetak->setObjectName(QStringLiteral("cmdCetak"));
    auto *tutup = new QPushButton(QStringLiteral("&Tutup"), this);
    tutup->setObjectName(QStringLiteral("cmdTutup"));
    auto *help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton *b : {cetak, tutup, help}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    connect(cetak, &QPushButton::clicked, this, [this] { Trap([this] { print(); }); });
    connect(tutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
}

frmListJasa::~frmListJasa() = default;

void frmListJasa::onLoad()
{
    m_jasa = std::make_unique<cJasaLain>();
}

void frmListJasa::onActivate()
{
    Trap([this] { fill(); });
}

void frmListJasa::fill()
{
    // The reader is absent before onLoad and after onUnload; creating it here lets fill() run in
    // either state.
    if (!m_jasa)
        m_jasa = std::make_unique<cJasaLain>();
    if (m_key.npwp.isEmpty()) { // opened without a return: the return of the open period
        const AppState &s = App();
        m_key.npwp = s.strNPWP.trimmed();
        m_key.kdForm = QStringLiteral("F113203");
        m_key.jenisDokumen = QStringLiteral("01");
        // toInt() gives 0 for text that is not a number, so an unset period becomes month 0 and is
        // stopped by the range test below.
        m_key.msPajak = s.strMasaPajak23.toInt();
        m_key.thPajak = s.strTahunPajak23.toInt();
        m_key.pembetulan = s.strKdPemb23.toInt();
        m_key.noBukti = QStringLiteral("-");
        m_key.kdJenisPajak = QStringLiteral("114");
    }
    // By now the key comes either from setReturn() or from the application state; without an NPWP
    // or with a month outside 1 to 12 the title, rows and totals stay as they were.
    if (m_key.npwp.isEmpty() || m_key.msPajak < 1 || m_key.msPajak > 12)
        return;
    setWindowTitle(cJasaLain::caption(m_key.msPajak, m_key.thPajak));
    // The return is opened only when IsJasaAda does not find it, and before rsJasa() and rows()
    // read it by the same key.
    if (!m_jasa->IsJasaAda(m_key))
        m_jasa->OpenJasa(m_key);
    const cJasaLain::Lines lines = m_jasa->rsJasa(m_key);
    std::vector<QStringList> rows;
    int n = 0;
    // The first column is the position in this listing, counted from 1 at each refill, not a
    // stored number.
    for (const cJasaLain::Row &r : m_jasa->rows(m_key))
        rows.push_back({QString::number(++n), r.name, Fmt::amount(r.gross), Fmt::amount(r.tax)});
    m_model->setRows(std::move(rows));
    m_gross->setText(Fmt::amount(lines.JmlPhsl));
    m_tax->setText(Fmt::amount(lines.JmlPjk));
    m_view->setFocus();
}

void frmListJasa::print()
{
    cReportPrinter printer;
    // Period and revision come from m_key rather than the application state, so a return set by
    // the opener is the one previewed.
    printer.PreviewReport(m_key.npwp, QStringLiteral("frmListJasa"), m_key.msPajak, m_key.thPajak, QStringLiteral("-"),
                          m_key.pembetulan, QString(), true, 1);
}

void frmListJasa::onUnload()
{
    m_jasa.reset();
}
