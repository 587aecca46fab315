#include "frmImportRArIvad.h"

#include "common/AppState.h"
#include "common/KeyRules.h"
#include "common/Services.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/cImporRArIvad.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const char *const Captions[] = {"RAr Ivad Pasal 2&1 dan/atau Pasal 26", "RAr Ivad Pasal 2&2",
                                "RAr Ivad Pasal 2&3 dan/atau Pasal 26", "RAr Ivad Pasal &4 Ayat (2)",
                                "RAr Ivad Pasal 1&5"};

bool isEnterOrTab(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab;
}
} // namespace

frmImportRArIvad::frmImportRArIvad(QWidget *parent)
    : ImportWindow(QStringLiteral("frmImportRArIvad"), QStringLiteral("Impor Bukti Potong RAr Ivad"), 10029, parent)
{
    auto *row = new QHBoxLayout;
    auto *families = new QGroupBox(QStringLiteral("Pilih Pasal Yang Akan Di impor :"), this);
    auto *fl = new QVBoxLayout(families);
    for (int i = 0; i < 5; ++i) {
        optPasal[size_t(i)] = new QRadioButton(QString::fromUtf8(Captions[i]), families);
        optPasal[size_t(i)]->setObjectName(QStringLiteral("optPasal(%1)").arg(i));
        fl->addWidget(optPasal[size_t(i)]);
        optPasal[size_t(i)]->installEventFilter(this);
        connect(optPasal[size_t(i)], &QRadioButton::clicked, this, [this] {
            releaseLists();
            m_partnerBaru.clear();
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
    TxtPembetulan = new QLineEdit(this);
    TxtPembetulan->setObjectName(QStringLiteral("TxtPembetulan"));
    KeyRules::apply(TxtPembetulan, KeyRules::DigitsOnly, 2);
    period->addWidget(new QLabel(QStringLiteral("Zuzo Pajak"), this), 0, 0);
    period->addWidget(cmbMsPajak, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("Tahun Pajak"), this), 1, 0);
    period->addWidget(DtThPajak, 1, 1);
    period->addWidget(new QLabel(QStringLiteral("Pembetulan"), this), 2, 0);
    period->addWidget(TxtPembetulan, 2, 1);
    row->addLayout(period);
    choiceLayout()->addLayout(row);
    for (QWidget *w : {static_cast<QWidget *>(cmbMsPajak), static_cast<QWidget *>(DtThPajak),
                       static_cast<QWidget *>(TxtPembetulan)})
        w->installEventFilter(this);
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, [this] { periodChanged(); });
    connect(DtThPajak, &QDateEdit::dateChanged, this, [this] { periodChanged(); });
    connect(TxtPembetulan, &QLineEdit::textEdited, this, [this] { periodChanged(); });
    setTabOrder(optPasal[4], cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, TxtPembetulan);
    setTabOrder(TxtPembetulan, browseButton());
}

void frmImportRArIvad::onLoad()
{
    TxtPembetulan->setText(QStringLiteral("0"));
    optPasal[0]->setChecked(true);
    const QDate today = QDate::currentDate();
    cmbMsPajak->setCurrentIndex(today.month() - 1);
    DtThPajak->setDate(today);
    SetKolom();
    SetProgressImpor(false);
}

int frmImportRArIvad::GetPasal() const
{
    for (int i = 0; i < 5; ++i)
        if (optPasal[size_t(i)]->isChecked())
            return ImportFamilies::pasalOfOption(i);
    return 0;
}

const QList<PartnerBaru> &frmImportRArIvad::partnerBaru() const { return m_partnerBaru; }

int frmImportRArIvad::masa() const { return cmbMsPajak->currentText().trimmed().toInt(); }
int frmImportRArIvad::tahun() const { return DtThPajak->date().year(); }
int frmImportRArIvad::pembetulan() const { return TxtPembetulan->text().trimmed().toInt(); }

QStringList frmImportRArIvad::fieldHeaders() const
{
    return ImportFamilies::headers(GetPasal(), App().strJnsWP == QLatin1String("Pemungut"));
}

bool frmImportRArIvad::mayLoad()
{
    m_partnerBaru.clear();
    if (GetPasal() == 0) {
        MsgBox(QStringLiteral("Pilih Pasal Yang Akan Di Impor"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral("INFORMASI"));
        return false;
    }
    return true;
}

ImportLoad frmImportRArIvad::load(const QByteArray &bytes)
{
    cImporRArIvad lib;
    m_ctx = lib.context(App().strNPWP, GetPasal(), masa(), tahun(), pembetulan(), Cek_NPWP);
    m_loadedPasal = GetPasal();
    ImportLoad l = ImportLoad::certificates(bytes, *m_ctx);
    m_partnerBaru = m_ctx->partnerBaru;
    return l;
}

void frmImportRArIvad::releaseLists() { m_ctx.reset(); }

QString frmImportRArIvad::refuseStore()
{
    if (!m_ctx)
        return QStringLiteral("Data Harus Ditampilkan Kembali Sebelum Diimpor");
    cImporRArIvad lib;
    const QString refusal = lib.CekSPT(App().strNPWP, m_loadedPasal, masa(), tahun(), pembetulan());
    if (!refusal.isEmpty())
        return refusal;
    const QString code = lib.unsupported(m_loadedPasal, loaded().valid);
    if (!code.isEmpty())
        return QStringLiteral("Impor Bukti Potong %1 Belum Tersedia, Proses Impor Bukti Potong Tidak Dapat Dilakukan")
            .arg(code);
    return QString();
}

void frmImportRArIvad::store(const std::function<void(int)> &progress)
{
    cImporRArIvad lib;
    lib.store(App().strNPWP, masa(), tahun(), pembetulan(), *m_ctx, loaded().valid, progress);
}

void frmImportRArIvad::afterStore()
{
    const QList<PartnerBaru> partners = m_partnerBaru;
    m_partnerBaru.clear();
    if (MsgBox(QStringLiteral("(Berdasarkan Data WP Yang Ada Pada File Yang Telah Diimpor Tersebut)\r\n"
                              "Apakah Data Pada Tabel WP Akan Diupdate ? "),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    {
        WaitCursor wait;
        cImporRArIvad().UpdTabelWP(partners);
    }
    MsgBox(QStringLiteral("Data Tabel WP Berhasil Diupdate"), MsgButtons::Ok, MsgIcon::Information,
           QStringLiteral("INFORMASI"));
}

QString frmImportRArIvad::cancelledText() const { return QStringLiteral("Proses Impor Bukti Potong Dibatalkan"); }
QString frmImportRArIvad::progressText() const { return QStringLiteral("Proses Impor Bukti Potong ......."); }

void frmImportRArIvad::periodChanged()
{
    // Lines checked for one period are not stored into another.
    insertButton()->setEnabled(false);
}

bool frmImportRArIvad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == TxtPembetulan && TxtPembetulan->text().trimmed().isEmpty())
        TxtPembetulan->setText(QStringLiteral("0"));
    if (isEnterOrTab(event) && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        QWidget *next = nullptr;
        if (std::find(optPasal.begin(), optPasal.end(), watched) != optPasal.end())
            next = cmbMsPajak;
        else if (watched == cmbMsPajak)
            next = DtThPajak;
        else if (watched == DtThPajak)
            next = TxtPembetulan;
        else if (watched == TxtPembetulan) {
            if (TxtPembetulan->text().trimmed().isEmpty())
                TxtPembetulan->setText(QStringLiteral("0"));
            next = browseButton();
        }
        if (next) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return ImportWindow::eventFilter(watched, event);
}
