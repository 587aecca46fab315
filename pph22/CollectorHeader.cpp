/*
 * Runs the collector part of a payment list's header: it builds the NPWP box and the picker
 * button, and fills the name and address boxes that the window lends it through attach().
 * validate() reacts to typing and copies what the register returns into the boxes; problem()
 * judges the same block without showing anything, for a list that is closing. attach() must come
 * first, because name(), address() and problem() use the lent boxes unchecked.
 */
#include "pph22/CollectorHeader.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/CounterpartyCheck.h"
#include "common/KeyAction.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString Nil = QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil");

} // namespace

// The box and the button are children of the window, as is this object, so the window deletes all
// three.
CollectorHeader::CollectorHeader(QWidget *window, const QString &callerCode)
    : QObject(window), m_window(window), m_caller(callerCode)
{
    mskNPWP = new NpwpEdit(window);
    mskNPWP->setObjectName(QStringLiteral("mskNPWP"));
    cmdWP = new QPushButton(QStringLiteral("Tabel &WP"), window);
    cmdWP->setObjectName(QStringLiteral("cmdWP"));
    cmdWP->setAutoDefault(false);
    // The picker can be reached while the NPWP box still holds nothing acceptable.
    Validation::setCausesValidation(cmdWP, false);
    Validation::setValidator(mskNPWP, [this] { return validate(); });
    // Tab runs the check as Enter does: a registered NPWP fills the name and
    // the address, whatever control the Tab would reach.
    KeyAction::onEnterOrTab(mskNPWP, [] { Validation::validatePending(); });
    connect(cmdWP, &QPushButton::clicked, this, [this] { Trap([this] { pick(); }); });
}

void CollectorHeader::attach(QLineEdit *name, QLineEdit *address, QWidget *next)
{
    m_name = name;
    m_address = address;
    m_next = next;
}

bool CollectorHeader::collector()
{
    return App().strJnsWP == QLatin1String("Pemungut");
}

QString CollectorHeader::digits() const
{
    return mskNPWP->digits();
}
QString CollectorHeader::name() const
{
    return m_name->text().trimmed();
}
QString CollectorHeader::address() const
{
    return m_address->text().trimmed();
}

// A collecting taxpayer passes at once. Otherwise nine leading zeros are refused before the
// register is asked, so 000000000123000 fails whatever its last six digits are. Only a Registered
// result fills the name and address; after any other they keep their text.
bool CollectorHeader::validate()
{
    if (collector())
        return true;
    const QString d = mskNPWP->digits();
    if (d.startsWith(QLatin1String("000000000"))) {
        ShowInfo(Nil);
        mskNPWP->setFocus();
        return false;
    }
    CounterpartyCheck::Messages m = CounterpartyCheck::collectorMessages();
    m.empty = QStringLiteral("Data NPWP Pemungut Harus Diisi");
    m.length = QStringLiteral("Data NPWP Pemungut Harus 15 Karakter");
    m.invalid = QStringLiteral("NPWP Pemungut Tersebut Tidak Valid");
    const auto out = CounterpartyCheck::check(d, m_caller, {mskNPWP}, m);
    if (out.result != CounterpartyCheck::Result::Registered) {
        mskNPWP->setFocus();
        return false;
    }
    mskNPWP->setDigits(out.partner.npwp);
    m_name->setText(out.partner.nama);
    m_address->setText(out.partner.alamat);
    // If the focus has already moved elsewhere, it stays there.
    if (QApplication::focusWidget() == mskNPWP && m_next)
        m_next->setFocus();
    return true;
}

void CollectorHeader::pick()
{
    // The caller code is set before the picker exists, since the choice is written back by it.
    App().strCallerForm = m_caller;
    std::unique_ptr<ChildWindow> picker(WindowRegistry::create(QStringLiteral("frmDaftarWajibPajak")));
    picker->showModal(m_window);
    if (!collector() && mskNPWP->digits().startsWith(QLatin1String("000000000"))) {
        ShowInfo(Nil);
        mskNPWP->setFocus();
    } else {
        cmdWP->setFocus();
    }
}

QString CollectorHeader::problem() const
{
    // Completeness is tested for a collecting taxpayer too. frmD113202::headerProblem() compares
    // this exact text to rank it above a rate problem, so both must change together.
    if (mskNPWP->digits().isEmpty() || name().isEmpty() || address().isEmpty())
        return QStringLiteral("Informasi Pemungut Pajak Belum Lengkap");
    if (collector())
        return QString();
    if (mskNPWP->digits().startsWith(QLatin1String("000000000")))
        return Nil;
    // A collector's NPWP that its own check refused is not stored either.
    switch (CounterpartyCheck::classify(mskNPWP->digits())) {
    case CounterpartyCheck::Result::Nil:
        return Nil;
    case CounterpartyCheck::Result::WrongLength:
        return QStringLiteral("Data NPWP Pemungut Harus 15 Karakter");
    case CounterpartyCheck::Result::KppInvalid:
        return QStringLiteral("Kode KPP Tidak Valid");
    case CounterpartyCheck::Result::Invalid:
        return QStringLiteral("NPWP Pemungut Tersebut Tidak Valid");
    default:
        return QString();
    }
}
