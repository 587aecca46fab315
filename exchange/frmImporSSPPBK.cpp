#include "frmImporSSPPBK.h"

#include "common/AppState.h"
#include "common/Services.h"
#include "library/ReturnFamily.h"
#include "library/exchange/cImporSSPPBK.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
struct Family
{
    const char *caption;
    int pasal;
};
const Family Families[] = {{"SSP/PBK RAr Ivad Pasal 2&1 / 26", 21},
                           {"SSP/PBK RAr Ivad Pasal 2&2", 22},
                           {"SSP/PBK RAr Ivad Pasal 2&3 / 26", 23},
                           {"SSP/PBK RAr Ivad Pasal &4 Ayat (2)", 4},
                           {"SSP/PBK RAr Ivad Pasal 1&5", 15}};
} // namespace

frmImporSSPPBK::frmImporSSPPBK(QWidget *parent)
    : ImportWindow(QStringLiteral("frmImporSSPPBK"),
                   QStringLiteral("Impor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)"), 10135, parent)
{
    auto *row = new QHBoxLayout;
    auto *families = new QGroupBox(QStringLiteral("Pilih SSP/PBK Yang Akan Di impor :"), this);
    auto *fl = new QVBoxLayout(families);
    for (int i = 0; i < 5; ++i) {
        QRadioButton *o = new QRadioButton(QString::fromUtf8(Families[i].caption), families);
        optPasal[size_t(i)] = o;
        o->setObjectName(QStringLiteral("optPasal(%1)").arg(i));
        fl->addWidget(o);
        o->installEventFilter(this);
        connect(o, &QRadioButton::clicked, this, [this] {
            releaseLists();
            SetKolom();
        });
    }
    row->addWidget(families, 1);

    auto *period = new QGridLayout;
    cmbMsPajak = new QComboBox(this);
    cmbMsPajak->setObjectName(QStringLiteral("cmbMsPajak"));
    for (int m = 1; m <= 12; ++m)
        cmbMsPajak->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    DtThPajak = new QDateEdit(this);
    DtThPajak->setObjectName(QStringLiteral("DtThPajak"));
    DtThPajak->setDisplayFormat(QStringLiteral("yyyy"));
    period->addWidget(new QLabel(QStringLiteral("Zuzo Pajak"), this), 0, 0);
    period->addWidget(cmbMsPajak, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("Tahun Pajak"), this), 1, 0);
    period->addWidget(DtThPajak, 1, 1);
    period->setRowStretch(2, 1);
    row->addLayout(period);
    choiceLayout()->addLayout(row);
    cmbMsPajak->installEventFilter(this);
    DtThPajak->installEventFilter(this);
    // Lines checked for one period are not stored into another.
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, [this] { insertButton()->setEnabled(false); });
    connect(DtThPajak, &QDateEdit::dateChanged, this, [this] { insertButton()->setEnabled(false); });
    setTabOrder(optPasal[4], cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, browseButton());
}

void frmImporSSPPBK::onLoad()
{
    optPasal[0]->setChecked(true);
    const QDate today = QDate::currentDate();
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    DtThPajak->setDate(today);
    SetKolom();
    SetProgressImpor(false);
}

int frmImporSSPPBK::GetPasal() const
{
    for (int i = 0; i < 5; ++i)
        if (optPasal[size_t(i)]->isChecked())
            return Families[i].pasal;
    return 0;
}

int frmImporSSPPBK::masa() const { return cmbMsPajak->currentText().trimmed().toInt(); }
int frmImporSSPPBK::tahun() const { return DtThPajak->date().year(); }

QStringList frmImporSSPPBK::fieldHeaders() const
{
    return {QStringLiteral("Kode Pasal SSP / PBK"),
            QStringLiteral("Zuzo Pajak"),
            QStringLiteral("Tahun Pajak"),
            QStringLiteral("NTPP SSP / Nomor Bukti PBK"),
            QStringLiteral("Tanggal Setor SSP / Tanggal Berlaku PBK"),
            QStringLiteral("Jumlah SSP Yang Dibayar / Jumlah PBK"),
            QStringLiteral("Kode MAP SSP"),
            QStringLiteral("Kode Jenis Setoran SSP")};
}

bool frmImporSSPPBK::mayLoad()
{
    if (GetPasal() == 0) {
        MsgBox(QStringLiteral("Pilih Jenis SSP / PBK Yang Akan Di Impor"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral("INFORMASI"));
        return false;
    }
    return true;
}

ImportLoad frmImporSSPPBK::load(const QByteArray &bytes)
{
    m_ctx = cImporSSPPBK().context(App().strNPWP, GetPasal(), masa(), tahun());
    return ImportLoad::run(bytes, 8, [this](QStringList &fields, QString &reasons) {
        return CekBarisSSPPBK(fields, *m_ctx, reasons);
    });
}

void frmImporSSPPBK::releaseLists() { m_ctx.reset(); }

QString frmImporSSPPBK::refuseStore()
{
    const ReturnFamily *family = ReturnFamily::byPasal(GetPasal());
    if (!family)
        return QStringLiteral("Pilih Jenis SSP / PBK Yang Akan Di Impor");
    if (cImporSSPPBK().CekSPT(App().strNPWP, family->kdForm, masa(), tahun()) == -1)
        return cImporSSPPBK::noReturnText(family->pasal);
    return QString();
}

void frmImporSSPPBK::store(const std::function<void(int)> &progress)
{
    cImporSSPPBK().store(App().strNPWP, GetPasal(), masa(), tahun(), loaded().valid, progress);
}

QString frmImporSSPPBK::cancelledText() const { return QStringLiteral("Proses Impor SSP Dan PBK Dibatalkan"); }
QString frmImporSSPPBK::progressText() const { return QStringLiteral("Proses Impor Data ......."); }

bool frmImporSSPPBK::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enterOrTab = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab;
        if (enterOrTab && k->modifiers() == Qt::NoModifier) {
            QWidget *next = nullptr;
            if (std::find(optPasal.begin(), optPasal.end(), watched) != optPasal.end())
                next = cmbMsPajak;
            else if (watched == cmbMsPajak)
                next = DtThPajak;
            else if (watched == DtThPajak)
                next = browseButton();
            if (next) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        // The month is chosen from the list only: typed characters go nowhere.
        if (watched == cmbMsPajak && !k->text().isEmpty() && k->text().at(0).isPrint())
            return true;
    }
    return ImportWindow::eventFilter(watched, event);
}
