// The header of the oil-and-gas payment list: the collector, looked up or
// picked when the taxpayer is not one itself, and the rate; checked and
// saved when the list closes.
#include "frmD113202.h"

#include "common/AppState.h"
#include "common/CounterpartyCheck.h"
#include "common/KeyAction.h"
#include "common/KeyRules.h"
#include "common/ListKeys.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"

#include "library/Scaled.h"
#include "library/pph22/cD113202.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString Nil = QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil");

// The rate in hundredths of a percent, rounded to two decimals; -1: no number.
qint64 hundredths(const QString &text)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, 2);
    if (r.fault == Scaled::Fault::TooLarge)
        return r.value < 0 ? 0 : r.value;
    return r.ok() ? r.value : -1;
}

QString rateProblem(const QString &text)
{
    const qint64 r = hundredths(text);
    if (r >= 10000)
        return QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
    if (r <= 0) // an empty or unreadable rate as well
        return QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");
    return QString();
}
} // namespace

void frmD113202::buildHeader()
{
    auto *npwpRow = new QHBoxLayout;
    mskNPWP = new NpwpEdit(this);
    mskNPWP->setObjectName(QStringLiteral("mskNPWP"));
    cmdWP = new QPushButton(QStringLiteral("Tabel &WP"), this);
    cmdWP->setObjectName(QStringLiteral("cmdWP"));
    cmdWP->setAutoDefault(false);
    Validation::setCausesValidation(cmdWP, false);
    npwpRow->addWidget(mskNPWP);
    npwpRow->addWidget(cmdWP);
    headerForm()->insertRow(0, QStringLiteral("NPWP"), npwpRow);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ListKeys::noTyping(Combo1);
    headerForm()->addRow(QStringLiteral("Penjualan"), Combo1);
    auto *rateRow = new QHBoxLayout;
    rate = new QLineEdit(this);
    rate->setObjectName(QStringLiteral("txtFld(1)"));
    ListKeys::number(rate, true, 5);
    KeyRules::enterAsTab(rate);
    rateRow->addWidget(rate);
    rateRow->addWidget(new QLabel(QStringLiteral("% dari Penjualan Bruto"), this));
    rateRow->addStretch();
    headerForm()->addRow(QStringLiteral("Dengan Tarif"), rateRow);

    Validation::setValidator(rate, [this] { return rateValidate(); });
    Validation::setValidator(mskNPWP, [this] { return npwpValidate(); });
    KeyAction::onEnter(mskNPWP, [] { Validation::validatePending(); });
    KeyAction::onEnter(Combo1, [this] { Trap([this] { BukaDaftar(); }); });
    connect(Combo1, &QComboBox::activated, this, [this] { Trap([this] { BukaDaftar(); }); });
    connect(cmdWP, &QPushButton::clicked, this, [this] { Trap([this] { cmdWP_Click(); }); });
    setTabOrder(mskNPWP, Combo1);
    setTabOrder(Combo1, rate);
}

bool frmD113202::rateValidate()
{
    if (const QString problem = rateProblem(rate->text()); !problem.isEmpty()) {
        info(problem);
        rate->setFocus();
        return false;
    }
    return true;
}

bool frmD113202::npwpValidate()
{
    if (collector())
        return true;
    const QString digits = mskNPWP->digits();
    if (digits.startsWith(QLatin1String("000000000"))) {
        info(Nil);
        mskNPWP->setFocus();
        return false;
    }
    CounterpartyCheck::Messages m = CounterpartyCheck::collectorMessages();
    m.empty = QStringLiteral("Data NPWP Pemungut Harus Diisi");
    m.length = QStringLiteral("Data NPWP Pemungut Harus 15 Karakter");
    m.invalid = QStringLiteral("NPWP Pemungut Tersebut Tidak Valid");
    const auto out = CounterpartyCheck::check(digits, cD113202::KdForm, {mskNPWP}, m);
    if (out.result != CounterpartyCheck::Result::Registered) {
        mskNPWP->setFocus();
        return false;
    }
    mskNPWP->setDigits(out.partner.npwp);
    txtFld(7)->setText(out.partner.nama);
    txtFld(0)->setText(out.partner.alamat);
    if (QApplication::focusWidget() == mskNPWP)
        Combo1->setFocus();
    return true;
}

void frmD113202::cmdWP_Click()
{
    App().strCallerForm = cD113202::KdForm;
    std::unique_ptr<ChildWindow> picker(WindowRegistry::create(QStringLiteral("frmDaftarWajibPajak")));
    picker->showModal(this);
    if (mskNPWP->digits().startsWith(QLatin1String("000000000"))) {
        info(Nil);
        mskNPWP->setFocus();
    } else {
        cmdWP->setFocus();
    }
}

QString frmD113202::headerProblem(QWidget **focus) const
{
    *focus = mskNPWP;
    if (mskNPWP->digits().isEmpty() || txtFld(0)->text().isEmpty() || txtFld(7)->text().isEmpty())
        return QStringLiteral("Informasi Pemungut Pajak Belum Lengkap");
    if (const QString problem = rateProblem(rate->text()); !problem.isEmpty()) {
        *focus = rate;
        return problem;
    }
    if (collector())
        return QString();
    if (mskNPWP->digits().startsWith(QLatin1String("000000000")))
        return Nil;
    // A collector's NPWP that its own check refused is not stored either.
    switch (CounterpartyCheck::classify(mskNPWP->digits())) {
    case CounterpartyCheck::Result::Nil: return Nil;
    case CounterpartyCheck::Result::WrongLength: return QStringLiteral("Data NPWP Pemungut Harus 15 Karakter");
    case CounterpartyCheck::Result::KppInvalid: return QStringLiteral("Kode KPP Tidak Valid");
    case CounterpartyCheck::Result::Invalid: return QStringLiteral("NPWP Pemungut Tersebut Tidak Valid");
    default: return QString();
    }
}

bool frmD113202::CekHeader()
{
    QWidget *focus = nullptr;
    const QString problem = headerProblem(&focus);
    if (problem.isEmpty())
        return true;
    info(problem);
    focus->setFocus();
    return false;
}

void frmD113202::SimpanHeader()
{
    const AppState &s = App();
    cD113202 list;
    list.OpenHeader(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22, commodity());
    if (!collector()) { // a collector's header keeps the taxpayer as its collector
        list.LetNPWP(mskNPWP->digits());
        list.LetNMWP(txtFld(7)->text().trimmed());
        list.LetALM(txtFld(0)->text().trimmed());
    }
    const qint64 r = hundredths(rate->text());
    list.LetTARIF(QStringLiteral("%1.%2").arg(r / 100).arg(r % 100, 2, 10, QLatin1Char('0')));
    list.SaveList();
}

bool frmD113202::onQueryUnload()
{
    if (commodity().isEmpty())
        return true; // no list loaded: nothing to check or save
    // Leaving for a payment window skips the check, but a header that would
    // not pass it is not stored either.
    QWidget *focus = nullptr;
    const bool passes = headerProblem(&focus).isEmpty();
    if (!leavingForEditor() && !CekHeader())
        return false;
    if (editable() && passes && !Trap([this] { SimpanHeader(); }))
        return false; // not saved: the window stays with what was typed
    return true;
}
