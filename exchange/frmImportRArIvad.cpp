/*
 * Supplies the ImportWindow steps for a certificate file, adding a revision field to the family
 * and period choice. A load checks the lines against a context built for that family, period and
 * revision, and remembers the family and the counterparties it met. Storing uses the same context
 * again, so it depends on a load whose lists are still held. After the store the user decides
 * whether the collected counterparties also update the WP table.
 */
#include "exchange/frmImportRArIvad.h"

#include "common/AppState.h"
#include "common/KeyRules.h"
#include "common/Services.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/cImporRArIvad.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmImportRArIvad::frmImportRArIvad(QWidget *parent)
    : ImportWindow(QStringLiteral("frmImportRArIvad"), QStringLiteral("Impor Bukti Potong RAr Ivad"), 10029,
                   {.noFamily = QStringLiteral("Pilih Pasal Yang Akan Di Impor"),
                    .cancelled = QStringLiteral("Proses Impor Bukti Potong Dibatalkan"),
                    .progress = QStringLiteral("Proses Impor Bukti Potong .......")},
                   parent)
{
    QGridLayout *period =
        addPeriodChoice(QStringLiteral("Pilih Pasal Yang Akan Di impor :"),
                        {QStringLiteral("RAr Ivad Pasal 2&1 dan/atau Pasal 26"), QStringLiteral("RAr Ivad Pasal 2&2"),
                         QStringLiteral("RAr Ivad Pasal 2&3 dan/atau Pasal 26"),
                         QStringLiteral("RAr Ivad Pasal &4 Ayat (2)"), QStringLiteral("RAr Ivad Pasal 1&5")});
    // At most two digits can be typed, so a revision runs from 0 to 99.
    TxtPembetulan = new QLineEdit(this);
    TxtPembetulan->setObjectName(QStringLiteral("TxtPembetulan"));
    KeyRules::apply(TxtPembetulan, KeyRules::DigitsOnly, 2);
    period->addWidget(new QLabel(QStringLiteral("Pembetulan"), this), 2, 0);
    period->addWidget(TxtPembetulan, 2, 1);
    TxtPembetulan->installEventFilter(this);
    // Lines checked for one revision are not stored into another.
    connect(TxtPembetulan, &QLineEdit::textEdited, this, [this] { insertButton()->setEnabled(false); });
    // The keyboard path is year, revision, browse button; eventFilter moves the focus along the
    // same path for the keys that move on.
    setAfterYear(TxtPembetulan);
    setTabOrder(TxtPembetulan, browseButton());
}

void frmImportRArIvad::onLoad()
{
    // Set before the base class loads, so the revision already reads 0 when ImportWindow::onLoad
    // runs.
    TxtPembetulan->setText(QStringLiteral("0"));
    ImportWindow::onLoad();
}

const PartnerBaruList &frmImportRArIvad::partnerBaru() const
{
    return m_partnerBaru;
}

int frmImportRArIvad::pembetulan() const
{
    // Blank text converts to 0, the same revision the field shows once it loses the focus.
    return TxtPembetulan->text().trimmed().toInt();
}

QStringList frmImportRArIvad::fieldHeaders() const
{
    return ImportFamilies::headers(GetPasal(), App().strJnsWP == QLatin1String("Pemungut"));
}

bool frmImportRArIvad::mayLoad()
{
    // Cleared before the base class decides, so even a refused load leaves no counterparties of an
    // earlier file behind.
    m_partnerBaru.clear(); // what an earlier load collected
    return ImportWindow::mayLoad();
}

ImportLoad frmImportRArIvad::load(ImportLines::Reader &file)
{
    cImporRArIvad lib;
    m_ctx = lib.context(App().strNPWP, GetPasal(), masa(), tahun(), pembetulan(), Cek_NPWP);
    // Kept apart from GetPasal(), which follows the current choice: refuseStore must ask about the
    // family these lines were checked for.
    m_loadedPasal = GetPasal();
    ImportLoad l = ImportLoad::certificates(file, *m_ctx);
    m_partnerBaru = std::move(m_ctx->partnerBaru); // the store never reads them: held once, here
    return l;
}

void frmImportRArIvad::releaseLists()
{
    m_ctx.reset();
}

QString frmImportRArIvad::refuseStore()
{
    // store dereferences m_ctx without a test of its own, so a load whose lists were released has
    // to be turned away here.
    if (!m_ctx)
        return QStringLiteral("Data Harus Ditampilkan Kembali Sebelum Diimpor");
    cImporRArIvad lib;
    return lib.CekSPT(App().strNPWP, m_loadedPasal, masa(), tahun(), pembetulan());
}

void frmImportRArIvad::store(const std::function<void(int)> &progress)
{
    cImporRArIvad lib;
    lib.store(App().strNPWP, masa(), tahun(), pembetulan(), *m_ctx, loaded().valid, progress);
}

void frmImportRArIvad::afterStore()
{
    // Taken out of the member before the question, so the list is used up whichever answer is
    // given and a second store cannot offer it again.
    const PartnerBaruList partners = std::move(m_partnerBaru);
    m_partnerBaru.clear();
    if (MsgBox(QStringLiteral("(Berdasarkan Data WP Yang Ada Pada File Yang Telah Diimpor Tersebut)\r\n"
                              "Apakah Data Pada Tabel WP Akan Diupdate ? "),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    {
        // The inner block ends the wait cursor before the success message opens.
        WaitCursor wait;
        cImporRArIvad().UpdTabelWP(partners);
    }
    ShowInfo(QStringLiteral("Data Tabel WP Berhasil Diupdate"));
}

void frmImportRArIvad::familyChanged()
{
    // The collected counterparties belong to a file of the previous family.
    m_partnerBaru.clear();
}

bool frmImportRArIvad::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtPembetulan) {
        if (event->type() == QEvent::FocusOut && TxtPembetulan->text().trimmed().isEmpty())
            TxtPembetulan->setText(QStringLiteral("0"));
        // Handled here and not passed on, since the base class would otherwise see the key too.
        // The blank field is filled first, and the focus then goes to the browse button.
        if (event->type() == QEvent::KeyPress &&
            PeriodChoice::movesOn(*static_cast<QKeyEvent *>(event), PeriodChoice::Modifiers::None)) {
            if (TxtPembetulan->text().trimmed().isEmpty())
                TxtPembetulan->setText(QStringLiteral("0"));
            browseButton()->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return ImportWindow::eventFilter(watched, event);
}
