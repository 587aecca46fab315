/*
 * Adds the return's own data to the trade office list: two dates and the choice of signer, placed
 * in the header form. The dates arrive through headerShown() when the list is read and go back
 * through BukaSPTWklDagang(), either on leaving a picker or through saveTypedWork(). The signer is
 * never stored; it only reaches the print through previewFlag() and listDescription(). Storing is
 * limited to a revision that is still editable.
 */
#include "selfpaid/frmDWklDagang.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/Services.h"
#include "common/TypedChanges.h"
#include "common/Validation.h"

#include "library/selfpaid/cDWklDagang.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {
QDateEdit *picker(const char *name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}
} // namespace

// The base constructor has already built the header form, so the rows added here come below its
// boxes.
frmDWklDagang::frmDWklDagang(QWidget *parent) : SelfPaidListWindow(Kind::TradeOffice, parent)
{
    QWidget *box = headerForm()->parentWidget();
    dtTglSetor = picker("dtTglSetor", box);
    dtTglLapor = picker("dtTglLapor", box);
    headerForm()->addRow(QStringLiteral("Tanggal Setor :"), dtTglSetor);
    headerForm()->addRow(QStringLiteral("Tanggal Lapor :"), dtTglLapor);
    optPejabat = new QRadioButton(QStringLiteral("Pejabat"), box);
    optPejabat->setObjectName(QStringLiteral("optTTd(0)"));
    optKuasa = new QRadioButton(QStringLiteral("Kuasa"), box);
    optKuasa->setObjectName(QStringLiteral("optTTd(1)"));
    auto *group = new QButtonGroup(this);
    group->addButton(optPejabat);
    group->addButton(optKuasa);
    auto *signer = new QHBoxLayout;
    signer->addWidget(optPejabat);
    signer->addWidget(optKuasa);
    signer->addStretch();
    headerForm()->addRow(QStringLiteral("Penandatangan :"), signer);
    optPejabat->setChecked(true);
    // The signer is a print option: choosing it stores nothing.
    TypedChanges::exclude(optPejabat);
    TypedChanges::exclude(optKuasa);
    // Leaving either picker stores both dates; it never keeps the focus.
    for (QDateEdit *d : {dtTglSetor, dtTglLapor}) {
        // The validator returns true even when storing fails, so the user can move on. The
        // typed-change mark is cleared only after a successful Trap(), which leaves unsaved dates
        // to be asked for on closing.
        Validation::setValidator(d, [this] {
            if (Trap([this] { BukaSPTWklDagang(); }))
                clearTypedChanges();
            return true;
        });
        // Enter and Tab run the pending validation at once instead of waiting for the focus to
        // move.
        KeyAction::onEnterOrTab(d, [] { Validation::validatePending(); });
    }
}

// The pickers are set before the base activation, and again on each activation, because the
// revision may have become editable or read-only since the last one.
void frmDWklDagang::Form_Activate()
{
    optPejabat->setChecked(true);
    // An older revision is only looked at: its dates stay as stored.
    dtTglSetor->setEnabled(editable());
    dtTglLapor->setEnabled(editable());
    SelfPaidListWindow::Form_Activate();
}

// Signals are blocked while the pickers are filled, so that dates read from storage are not
// announced as edits by the user.
void frmDWklDagang::headerShown(const QHash<QString, QVariant> &header)
{
    // The dates of the return as read with the list.
    const QSignalBlocker a(dtTglSetor), b(dtTglLapor);
    dtTglSetor->setDate(header.value(QStringLiteral("TGL_SETOR")).toDate());
    dtTglLapor->setDate(header.value(QStringLiteral("TGL_LAPOR")).toDate());
}

// Opens the return of the period before setting the dates, so that SaveRecord() works on that
// return. Both dates are written whichever picker was left. An older revision returns early and
// stores nothing.
void frmDWklDagang::BukaSPTWklDagang()
{
    if (!editable())
        return;
    const AppState &s = App();
    cDWklDagang r;
    r.OpenRecord(s.strNPWP, qint16(month()), s.strTahunPajak15, s.strKdPemb15);
    r.LetTglSetor(dtTglSetor->date());
    r.LetTglLapor(dtTglLapor->date());
    r.SaveRecord();
}

// Going to the entry window is not treated as closing, so no question about typed dates is due
// then.
bool frmDWklDagang::canSaveTypedWork() const
{
    return editable() && !leavingForEditor();
}

bool frmDWklDagang::saveTypedWork()
{
    return Trap([this] { BukaSPTWklDagang(); });
}

// The flag carries the signer here, not a preview choice: true for Pejabat, false for Kuasa.
bool frmDWklDagang::previewFlag() const
{
    return optPejabat->isChecked();
}

QString frmDWklDagang::listDescription() const
{
    // The signer travels with the print with or without preview.
    return optKuasa->isChecked() ? QStringLiteral("Kuasa") : QString();
}
