// The header of the oil-and-gas payment list: the collector, looked up or
// picked when the taxpayer is not one itself, and the rate; checked and
// saved when the list closes.
#include "pph22/frmD113202.h"

#include "pph22/CollectorHeader.h"

#include "common/AppState.h"
#include "common/CounterpartyCheck.h"
#include "common/KeyAction.h"
#include "common/KeyRules.h"
#include "common/ListKeys.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/TypedChanges.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"

#include "library/core/Scaled.h"
#include "library/pph22/cD113202.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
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
    m_collector = new CollectorHeader(this, cD113202::KdForm);
    mskNPWP = m_collector->npwp();
    npwpRow->addWidget(mskNPWP);
    npwpRow->addWidget(m_collector->picker());
    headerForm()->insertRow(0, QStringLiteral("NPWP"), npwpRow);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ListKeys::noTyping(Combo1);
    TypedChanges::exclude(Combo1); // choosing the commodity loads its list: no typing of the header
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
    m_collector->attach(txtFld(7), txtFld(0), Combo1);
    KeyAction::onEnter(Combo1, [this] { Trap([this] { BukaDaftar(); }); });
    connect(Combo1, &QComboBox::activated, this, [this] { Trap([this] { BukaDaftar(); }); });
    setTabOrder(mskNPWP, Combo1);
    setTabOrder(Combo1, rate);
}

bool frmD113202::rateValidate()
{
    if (const QString problem = rateProblem(rate->text()); !problem.isEmpty()) {
        ShowInfo(problem);
        rate->setFocus();
        return false;
    }
    return true;
}

QString frmD113202::headerProblem(QWidget **focus) const
{
    *focus = mskNPWP;
    const QString problem = m_collector->problem();
    if (problem == QLatin1String("Informasi Pemungut Pajak Belum Lengkap"))
        return problem;
    if (const QString r = rateProblem(rate->text()); !r.isEmpty()) {
        *focus = rate;
        return r;
    }
    return problem;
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
