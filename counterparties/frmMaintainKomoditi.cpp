#include "frmMaintainKomoditi.h"

#include "CharFilter.h"
#include "ModalDialog.h"
#include "PartnerModel.h"
#include "frmMaintainBursa.h"

#include "common/Services.h"
#include "common/Validation.h"
#include "library/Decimal.h"
#include "library/KomoditiMigas.h"
#include "library/cDataGateway.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace {
void inform(const QString &text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, QStringLiteral("INFORMASI"));
}

class EnterChecks : public QObject
{
public:
    EnterChecks(QObject *parent, std::function<void()> run) : QObject(parent), m_run(std::move(run)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_run();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_run;
};
} // namespace

frmMaintainKomoditi::frmMaintainKomoditi(QWidget *parent)
    : ChildWindow(QStringLiteral("frmMaintainKomoditi"), QStringLiteral("Form Maintain Komoditi Migas PPh Pasal 22"),
                  10190, parent)
{
    auto *top = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Nama Komoditi :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    top->addWidget(label);
    lvKomoditi = new QTableView(this);
    lvKomoditi->setObjectName(QStringLiteral("lvKomoditi"));
    m_model = new TextRowsModel(
        {QStringLiteral("Nomor Urut"), QStringLiteral("Nama Komoditi"), QStringLiteral("Tarif (%)")}, true, this);
    Grid::setUp(lvKomoditi, m_model, {1500, 4000, 1500});
    top->addWidget(lvKomoditi, 1);
    auto *buttons = new QHBoxLayout;
    auto *cmdTambah = new QPushButton(QStringLiteral("&Tambah"), this);
    cmdTambah->setObjectName(QStringLiteral("cmdTambah"));
    auto *cmdUbah = new QPushButton(QStringLiteral("&Ubah"), this);
    cmdUbah->setObjectName(QStringLiteral("cmdUbah"));
    auto *cmdTutup = new QPushButton(QStringLiteral("Tutu&p"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    auto *cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(cmdTambah);
    buttons->addWidget(cmdUbah);
    buttons->addStretch();
    buttons->addWidget(cmdTutup);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(lvKomoditi, &QTableView::clicked, this, [this](const QModelIndex &i) { lvKomoditi_Click(i.row()); });
    connect(cmdTambah, &QPushButton::clicked, this, [this] { cmdTambah_Click(); });
    connect(cmdUbah, &QPushButton::clicked, this, [this] { cmdUbah_Click(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    resize(560, 400);
}

void frmMaintainKomoditi::onActivate()
{
    fillList();
}

void frmMaintainKomoditi::fillList()
{
    Trap([this] {
        Recordset rs = cDataGateway().GetDaftarKomoditi();
        std::vector<QStringList> rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            bool ok = false;
            const qint64 rate = Decimal::parseHundredths(rs.text(QStringLiteral("TARIF_NETTO")).trimmed(), &ok);
            rows.push_back({QString::number(rows.size() + 1), rs.text(QStringLiteral("NAMA_KOMODITI")).trimmed(),
                            KomoditiMigas::listText(ok ? rate : 0)});
        }
        m_model->setRows(std::move(rows));
    });
}

void frmMaintainKomoditi::lvKomoditi_Click(int row)
{
    CheckList::toggleOnly(m_model, row);
}

void frmMaintainKomoditi::cmdTambah_Click()
{
    bool ok = false;
    ModalDialog::run<frmTambahKomoditi>(
        this, [&](frmTambahKomoditi *d) { connect(d, &frmTambahKomoditi::finished, this, [&ok](bool b) { ok = b; }); });
    if (ok)
        fillList();
}

void frmMaintainKomoditi::cmdUbah_Click()
{
    if (m_model->rowCount() == 0)
        return;
    const QList<int> checked = m_model->checkedRows();
    if (checked.size() != 1) {
        inform(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    // The checked row is the one changed, whatever row the cursor stands on.
    const QStringList row = m_model->row(checked.front());
    bool rateOk = false;
    const qint64 rate = KomoditiMigas::parseRate(row.value(2), &rateOk);
    bool ok = false;
    ModalDialog::run<frmTambahKomoditi>(this, [&](frmTambahKomoditi *d) {
        d->bAdEdit = true;
        d->strKomoditi = row.value(1);
        d->dTarifKomoditi = rateOk ? double(rate) / 100.0 : 0.0;
        connect(d, &frmTambahKomoditi::finished, this, [&ok](bool b) { ok = b; });
    });
    if (ok)
        fillList();
}

frmTambahKomoditi::frmTambahKomoditi(QWidget *parent)
    : ChildWindow(QStringLiteral("frmTambahKomoditi"), QStringLiteral("Input Komoditi Migas PPh Pasal 22"), 10190,
                  parent)
{
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);
    auto *form = new QGridLayout;
    const char *labels[] = {"Nama Komoditi:", "Tarif (%)"};
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(QString::fromLatin1(labels[i]), this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        form->addWidget(l, i, 0);
        form->addWidget(Text1[i], i, 1);
        Validation::setValidator(Text1[i], [this, i] { return Text1_Validate(i); });
    }
    CharFilter::text(Text1[0], CharFilter::nameDropped(), 50);
    CharFilter::digits(Text1[1], QStringLiteral(","), 5);
    top->addLayout(form);
    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Batal"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    Text1[0]->installEventFilter(new EnterChecks(Text1[0], [this] {
        if (Text1_Validate(0))
            Text1[1]->setFocus();
    }));
    Text1[1]->installEventFilter(new EnterChecks(Text1[1], [this] {
        if (Text1_Validate(1))
            cmdOK->setFocus();
    }));
    Validation::setCausesValidation(cmdCancel, false);
    Validation::onAction(cmdOK, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { cmdCancel_Click(); });
}

void frmTambahKomoditi::onActivate()
{
    if (!bAdEdit)
        return;
    Text1[0]->setText(strKomoditi);
    Text1[1]->setText(KomoditiMigas::boxText(qRound64(dTarifKomoditi * 100.0)));
    m_former = strKomoditi;
}

bool frmTambahKomoditi::Text1_Validate(int index)
{
    if (index == 0) {
        const QString name = Text1[0]->text().trimmed();
        if (name.isEmpty()) {
            inform(QStringLiteral("Nama Komoditi Harus Diisi"));
            return false;
        }
        if (!bAdEdit || name != m_former) {
            bool fresh = false;
            if (!Trap([&] { fresh = cDataGateway().IsKomoditiBaru(name); }))
                return false;
            if (!fresh) {
                inform(QStringLiteral("Nama Komoditi Tersebut Telah Terdaftar"));
                return false;
            }
        }
        return true;
    }
    bool ok = false;
    const qint64 rate = KomoditiMigas::parseRate(Text1[1]->text(), &ok);
    if (!ok) {
        MsgBox(QStringLiteral("Invalid Number Format"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        return false;
    }
    if (rate <= 0) {
        inform(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %"));
        return false;
    }
    if (rate >= 10000) {
        inform(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    Text1[1]->setText(KomoditiMigas::boxText(rate));
    return true;
}

void frmTambahKomoditi::cmdOK_Click()
{
    // The name is checked here too: Ok may be pressed without leaving the name box.
    if (!Text1_Validate(0)) {
        Text1[0]->setFocus();
        return;
    }
    const QString text = Text1[1]->text().trimmed();
    bool ok = false;
    const qint64 rate = KomoditiMigas::parseRate(text, &ok);
    QString refusal;
    if (text.isEmpty())
        refusal = QStringLiteral("Tarif Harus Diisi");
    else if (!ok || rate <= 0)
        refusal = QStringLiteral("Tarif Harus Harus Lebih Besar Dari Nol %");
    else if (rate >= 10000)
        refusal = QStringLiteral("Tarif Harus Harus Lebih Kecil Dari 100 %");
    if (!refusal.isEmpty()) {
        inform(refusal);
        Text1[1]->setFocus();
        return;
    }
    if (!Trap([&] { cDataGateway().SimpanKomoditi(Text1[0]->text().trimmed(), text, bAdEdit, m_former); }))
        return;
    bOK = true;
    emit finished(true);
    closeWindow();
}

void frmTambahKomoditi::cmdCancel_Click()
{
    bOK = false;
    emit finished(false);
    closeWindow();
}
