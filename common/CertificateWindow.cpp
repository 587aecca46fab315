#include "CertificateWindow.h"

#include "AppState.h"
#include "CounterpartyCheck.h"
#include "Formats.h"
#include "KeyAction.h"
#include "NpwpEdit.h"
#include "Services.h"
#include "Validation.h"
#include "WindowRegistry.h"

#include "library/CertificateRecord.h"
#include "library/NoBukti.h"
#include "library/cDataGateway.h"
#include "library/cTerbilang.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Info = QStringLiteral("INFORMASI");
const QString DateRefused = QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid");
const QString NumberUsed = QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti");

QPushButton *button(const char *name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

CertificateWindow::CertificateWindow(const Design &design, QWidget *parent)
    : ChildWindow(design.windowName, design.caption, design.helpContext, parent), m_design(design)
{
    m_top = new QVBoxLayout(this);
    buildHeader();
    m_cellsLayout = new QVBoxLayout;
    m_top->addLayout(m_cellsLayout);
}

CertificateWindow::~CertificateWindow() = default;

void CertificateWindow::buildHeader()
{
    const Boxes &b = m_design.boxes;
    Cell locked;
    locked.locked = true;
    locked.setter = false;
    locked.enterValidates = false;
    auto *row = new QHBoxLayout;
    auto *left = new QGroupBox(QStringLiteral("Pemotong Pajak :"), this);
    auto *lf = new QFormLayout(left);
    Cell c = locked;
    c.field = QStringLiteral("NPWP");
    c.kind = CellKind::Plain;
    lf->addRow(QStringLiteral("N.P.W.P"), addBox(b.npwp, c, left));
    c.field = QStringLiteral("NmWP");
    lf->addRow(QStringLiteral("Nama"), addBox(b.nama, c, left));
    c.field = QStringLiteral("ALM");
    lf->addRow(QStringLiteral("Alamat"), addBox(b.alamat, c, left));
    auto *period = new QHBoxLayout;
    for (auto [index, field] : {std::pair{b.masa, "MS_PAJAK"}, std::pair{b.tahun, "TH_PAJAK"}}) {
        c.field = QString::fromLatin1(field);
        period->addWidget(addBox(index, c, left));
    }
    lf->addRow(QStringLiteral("Zuzo Pajak"), period);
    c.field = QStringLiteral("KD_PEMBETULAN_KE");
    lf->addRow(QStringLiteral("Kode Pembetulan"), addBox(b.pemb, c, left));
    row->addWidget(left);

    auto *right = new QGroupBox(QStringLiteral("Wajib Pajak Dipotong :"), this);
    auto *rf = new QFormLayout(right);
    auto *npwpRow = new QHBoxLayout;
    mskNPWPLT = new NpwpEdit(right);
    mskNPWPLT->setObjectName(QStringLiteral("mskNPWPLT"));
    Command1 = button("Command1", "Tabel &WP", right);
    Command1->setFocusPolicy(Qt::ClickFocus);
    npwpRow->addWidget(mskNPWPLT);
    npwpRow->addWidget(Command1);
    rf->addRow(QStringLiteral("N.P.W.P"), npwpRow);
    Cell name;
    name.field = QStringLiteral("NmWPLT");
    name.maxLength = 50;
    name.rule = [this] {
        // Name and address from the register: nothing to set, on to the number.
        if (txtFld(m_design.boxes.addressLT)->focusPolicy() != Qt::StrongFocus)
            return QString();
        return txtFld(m_design.boxes.nameLT)->text().isEmpty() ? QStringLiteral("Nama WP Harus Diisi") : QString();
    };
    name.next = [this] {
        return txtFld(m_design.boxes.addressLT)->focusPolicy() == Qt::StrongFocus ? txtFld(m_design.boxes.addressLT)
                                                                                 : txtFld(m_design.boxes.number);
    };
    rf->addRow(QStringLiteral("Nama"), addBox(b.nameLT, name, right));
    Cell address;
    address.field = QStringLiteral("ALMLT");
    address.maxLength = 255;
    address.rule = [this] {
        return txtFld(m_design.boxes.addressLT)->text().isEmpty() ? QStringLiteral("Alamat WP Harus Diisi") : QString();
    };
    address.next = [this] { return txtFld(m_design.boxes.number); };
    rf->addRow(QStringLiteral("Alamat"), addBox(b.addressLT, address, right));
    Cell number;
    number.field = QStringLiteral("NoBukti");
    number.maxLength = 30;
    number.setter = false; // the number box has a check of its own
    rf->addRow(QStringLiteral("Nomor Bukti"), addBox(b.number, number, right));
    DTPicker2 = new QDateEdit(right);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setCalendarPopup(true);
    DTPicker2->setDisplayFormat(RegionalSettings::shortDateFormat());
    rf->addRow(QStringLiteral("Tanggal Pemotongan"), DTPicker2);
    row->addWidget(right);
    m_top->addLayout(row);

    setTyped(false);
    Validation::setValidator(mskNPWPLT, [this] { return mskNPWPLT_Validate(); });
    KeyAction::onEnter(mskNPWPLT, [] { Validation::validatePending(); });
    mskNPWPLT->installEventFilter(this);
    Validation::setValidator(DTPicker2, [this] { return DTPicker2_Validate(); });
    KeyAction::onEnterOrTab(DTPicker2, [] { Validation::validatePending(); });
    Validation::setCausesValidation(Command1, false);
    connect(Command1, &QPushButton::clicked, this, [this] { Trap([this] { Command1_Click(); }); });
}

void CertificateWindow::finishLayout()
{
    Cell remarks;
    remarks.field = QStringLiteral("INVOICE");
    remarks.maxLength = 100;
    remarks.next = [this] { return saveOrClose(); };
    auto *form = new QFormLayout;
    txtTerbilang = new QLineEdit(this);
    txtTerbilang->setObjectName(QStringLiteral("txtTerbilang"));
    Look::setReadOnly(txtTerbilang, true);
    txtTerbilang->setFocusPolicy(Qt::ClickFocus);
    form->addRow(QStringLiteral("Terbilang"), txtTerbilang);
    form->addRow(QStringLiteral("Keterangan"), addBox(49, remarks, this));
    m_top->addLayout(form);

    auto *buttons = new QHBoxLayout;
    cmdBaru = button("cmdBaru", "&Baru", this);
    cmdBaru->hide();
    cmdSimpan = button("cmdSimpan", "&Simpan", this);
    cmdCetak = button("cmdCetak", "&Cetak", this);
    cmdCetak->hide();
    cmdTutup = button("cmdTutup", "&Tutup", this);
    cmdHelp = button("cmdHelp", "&Help", this);
    buttons->addStretch();
    for (QPushButton *b : {cmdBaru, cmdSimpan, cmdCetak, cmdTutup, cmdHelp})
        buttons->addWidget(b);
    m_top->addLayout(buttons);
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    Validation::onAction(cmdCetak, [this] { cmdCetak_Click(); });
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { cmdTutup_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(cmdBaru, &QPushButton::clicked, this, [this] { Trap([this] { cmdBaru_Click(); }); });
}

int CertificateWindow::month() const { return App().period(m_design.family).masa->toInt(); }
int CertificateWindow::year() const { return App().period(m_design.family).tahun->toInt(); }
int CertificateWindow::revision() const { return App().period(m_design.family).pemb->toInt(); }

bool CertificateWindow::dateInPeriod(const QDate &d) const
{
    return d.isValid() && d.year() == year() && d.month() == month();
}

void CertificateWindow::info(const QString &text) const
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, Info);
}

void CertificateWindow::warnSave(const QString &text) const
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("PERINGATAN"));
}

QWidget *CertificateWindow::saveOrClose() const
{
    return cmdSimpan->isEnabled() ? static_cast<QWidget *>(cmdSimpan) : cmdTutup;
}

void CertificateWindow::setTyped(bool typed)
{
    for (int i : {m_design.boxes.nameLT, m_design.boxes.addressLT}) {
        Look::setReadOnly(txtFld(i), !typed);
        txtFld(i)->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void CertificateWindow::onActivate()
{
    if (m_started)
        return;
    m_started = true;
    Trap([this] { startStep(); });
}

void CertificateWindow::startStep()
{
    AppState &s = App();
    const bool editable = *s.period(m_design.family).edit;
    cmdSimpan->setEnabled(editable);
    for (int i : {m_design.boxes.nameLT, m_design.boxes.addressLT})
        Look::setReadOnly(txtFld(i), true); // locked again; the tab stops stay as they were
    m_words = std::make_unique<cTerbilang>();
    if (s.intBaru == 1) {
        // An older revision is only looked at: no draft is made in it.
        if (editable)
            cmdBaru_Click();
    } else {
        m_stored = true;
        m_record = makeRecord();
        cmdCetak->setVisible(true);
        m_record->OpenRecord(s.strNPWP, month(), year(), s.strNoBukti, revision());
        m_record->SetMode(0, -1, 0);
        m_record->RefreshData();
        m_record->Recalc(1);
        recordOpened(false);
    }
    const QDate dtp = m_record ? m_record->GetTanggal() : QDate();
    DTPicker2->setDate(dtp.isValid() ? dtp : QDate::currentDate());
    refreshBoxes();
    if (!m_stored)
        txtFld(m_design.boxes.number)->clear();
    refreshTerbilang();
    mskNPWPLT->setDigits(m_record ? m_record->rsData().text(QStringLiteral("NPWPLT")) : QString());
    mskNPWPLT->setFocus();
}

void CertificateWindow::cmdBaru_Click()
{
    AppState &s = App();
    m_record = makeRecord();
    m_draft = m_design.draftNumber;
    s.strNoBukti = m_draft;
    m_record->AddNew(s.strNPWP, s.strNamaWP, month(), year(), m_draft, revision(), s.strAlamatWP);
    m_record->OpenNew(s.strNPWP, month(), year(), m_draft, revision());
    m_record->InitNew();
    m_record->SetMode(-1, 0, 0);
    m_record->RefreshData();
    m_record->Recalc(1);
    mskNPWPLT->clear();
    recordOpened(true);
}

void CertificateWindow::refreshTerbilang()
{
    const QString total = txtFld(m_design.boxes.total)->text().trimmed();
    if (total.isEmpty())
        return;
    if (!m_words)
        m_words = std::make_unique<cTerbilang>();
    txtTerbilang->setText(m_words->GetTerbilang(QString::number(Fmt::parseAmount(total)), 1) +
                          QStringLiteral("Rupiah"));
}

bool CertificateWindow::mskNPWPLT_Validate()
{
    const QString digits = mskNPWPLT->digits();
    const Boxes &b = m_design.boxes;
    const auto out = CounterpartyCheck::check(digits, m_design.formCode, {mskNPWPLT, txtFld(b.nameLT), txtFld(b.addressLT)});
    switch (out.result) {
    case CounterpartyCheck::Result::Nil:
        if (m_record)
            m_record->LetNPWPLT(digits);
        mskNPWPLT->setDigits(digits);
        setTyped(true);
        if (QApplication::focusWidget() == mskNPWPLT)
            txtFld(b.nameLT)->setFocus();
        return true;
    case CounterpartyCheck::Result::Registered: {
        if (m_record) {
            m_record->LetNPWPLT(out.partner.npwp);
            m_record->LetNmWPLT(out.partner.nama);
            m_record->LetALMLT(out.partner.alamat);
        }
        mskNPWPLT->setDigits(out.partner.npwp);
        txtFld(b.nameLT)->setText(out.partner.nama);
        txtFld(b.addressLT)->setText(out.partner.alamat);
        setTyped(false);
        if (QApplication::focusWidget() == mskNPWPLT)
            txtFld(b.number)->setFocus();
        return true;
    }
    default:
        mskNPWPLT->setFocus();
        return false;
    }
}

void CertificateWindow::Command1_Click()
{
    App().strCallerForm = m_design.formCode;
    std::unique_ptr<ChildWindow> picker(WindowRegistry::create(QStringLiteral("frmDaftarWajibPajak")));
    picker->showModal(this);
    mskNPWPLT->setFocus();
}

bool CertificateWindow::DTPicker2_Validate()
{
    const QDate d = DTPicker2->date();
    if (dateInPeriod(d)) {
        if (m_record)
            m_record->LetTanggal(dateValue(d));
        if (QWidget *next = afterDate(); next && (QApplication::focusWidget() == DTPicker2 || DTPicker2->isAncestorOf(QApplication::focusWidget())))
            next->setFocus();
        return true;
    }
    info(DateRefused);
    const QDate back = m_record ? m_record->GetTanggal() : QDate();
    DTPicker2->setDate(back.isValid() ? back : QDate::currentDate());
    DTPicker2->setFocus();
    return false;
}

bool CertificateWindow::numberFree(const QString &number)
{
    const Recordset rs = makeRecord()->CekNoBukti(App().strNPWP, year(), number, revision());
    if (rs.RecordCount() == 0)
        return true;
    return App().intDariDaftar == 1 && rs.text(QStringLiteral("Nobukti")) == App().strNoBukti;
}

bool CertificateWindow::checkNumberBox()
{
    QLineEdit *box = txtFld(m_design.boxes.number);
    const bool wasEmpty = box->text().isEmpty();
    box->setText(NoBukti::compose(m_design.family, box->text().trimmed()));
    if (!wasEmpty && !numberFree(box->text().trimmed())) {
        info(NumberUsed);
        box->setText(App().intDariDaftar == 1 ? App().strNoBukti : QString());
        return false;
    }
    if (m_record)
        m_record->LetNoBukti(box->text().trimmed());
    if (QApplication::focusWidget() == box)
        DTPicker2->setFocus();
    return true;
}
