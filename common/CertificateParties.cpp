// The two party blocks of the certificate window: the withholder ("Pemotong
// Pajak :", left) and the party withheld from ("Wajib Pajak Dipotong :",
// right). The counterparty is entered in the right block, or in the left one
// when another party withheld (kind 3 of a window with the party swap); the
// taxpayer then shows, read-only, in the other block. Whichever block holds
// it, the record's NPWPLT group always holds the counterparty.
#include "common/CertificateWindow.h"

#include "common/AppState.h"
#include "common/CounterpartyCheck.h"
#include "common/KeyAction.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"

#include "library/documents/CertificateRecord.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton *pickerButtonFor(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(QStringLiteral("Tabel &WP"), parent);
    b->setObjectName(name);
    // In a dialog an auto-default button could be pressed by Enter, which here has to check the
    // box being typed in.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::ClickFocus);
    Validation::setCausesValidation(b, false);
    return b;
}
} // namespace

// Describes a name or address box of either block. Rule and successor ask at each check which
// block holds the counterparty, so the same cell stays right when the kind changes. The field is
// left empty here; arrangeParties() fills it in, and until then refreshBoxes() passes the box
// over.
CertificateWindow::Cell CertificateWindow::partyCell(int index, bool name)
{
    Cell c;
    c.maxLength = name ? 50 : 255;
    c.rule = [this, index]() -> QString {
        const bool withheldBy = swapped();
        if (index == counterpartyName()) {
            // Name and address from the register: nothing to set, on to the number.
            if (!counterpartyTyped())
                return QString();
            // An empty name is refused in the words of the block's role: "Nama Pemotong Harus
            // Diisi" when the parties are swapped, "Nama WP Harus Diisi" otherwise.
            return txtFld(index)->text().isEmpty() ? (withheldBy ? QStringLiteral("Nama Pemotong Harus Diisi")
                                                                 : QStringLiteral("Nama WP Harus Diisi"))
                                                   : QString();
        }
        if (index == counterpartyAddress())
            return txtFld(index)->text().isEmpty() ? (withheldBy ? QStringLiteral("Alamat Pemotong Harus Diisi")
                                                                 : QStringLiteral("Alamat WP Harus Diisi"))
                                                   : QString();
        return QString(); // the taxpayer's own boxes take nothing
    };
    // A typed counterparty goes from name to address to certificate number; one from the register
    // goes from the name straight to the number. For the taxpayer's own boxes the null result
    // leaves the focus where it is.
    c.next = [this, index]() -> QWidget * {
        if (index == counterpartyName() && counterpartyTyped())
            return txtFld(counterpartyAddress());
        if (index == counterpartyName() || index == counterpartyAddress())
            return txtFld(m_design.boxes.number);
        return nullptr;
    };
    return c;
}

void CertificateWindow::buildLeftBlock(QWidget *group)
{
    const Boxes &b = m_design.boxes;
    auto *form = new QFormLayout(group);
    if (b.npwp != Boxes::Masked) {
        // The three boxes only mirror the record: refreshBoxes() fills them by field, and without
        // a setter nothing flows back. The NPWP is no number kind, so it is shown through
        // Fmt::npwp().
        Cell locked;
        locked.locked = true;
        locked.setter = false;
        locked.enterValidates = false;
        locked.kind = CellKind::Plain;
        for (auto [index, field, label] :
             {std::tuple{b.npwp, QStringLiteral("NPWP"), "N.P.W.P"}, std::tuple{b.nama, QStringLiteral("NmWP"), "Nama"},
              std::tuple{b.alamat, m_design.ownAddressField, "Alamat"}}) {
            Cell c = locked;
            c.field = field;
            form->addRow(QString::fromLatin1(label), addBox(index, c, group));
        }
        // No mskNPWP is made on this path. arrangeParties() uses it unchecked when the design
        // swaps parties, so such a design needs the masked NPWP box.
        return;
    }
    // A block of its own for the party that withheld: NPWP box and picker.
    auto *npwpRow = new QHBoxLayout;
    mskNPWP = new NpwpEdit(group);
    mskNPWP->setObjectName(QStringLiteral("mskNPWP"));
    npwpRow->addWidget(mskNPWP);
    if (!m_design.names.ownPicker.isEmpty()) {
        ownPickerButton = pickerButtonFor(m_design.names.ownPicker, group);
        npwpRow->addWidget(ownPickerButton);
        connect(ownPickerButton, &QPushButton::clicked, this, [this] { Trap([this] { picker_Click(true); }); });
    }
    form->addRow(QStringLiteral("N.P.W.P"), npwpRow);
    form->addRow(QStringLiteral("Nama"), addBox(b.nama, partyCell(b.nama, true), group));
    form->addRow(QStringLiteral("Alamat"), addBox(b.alamat, partyCell(b.alamat, false), group));
    Validation::setValidator(mskNPWP, [this] { return npwpValidate(mskNPWP); });
    KeyAction::onEnter(mskNPWP, [] { Validation::validatePending(); });
    // The window's event filter selects the whole NPWP when the box gets the focus.
    mskNPWP->installEventFilter(this);
}

void CertificateWindow::buildRightBlock(QWidget *group)
{
    const Boxes &b = m_design.boxes;
    auto *form = new QFormLayout(group);
    auto *npwpRow = new QHBoxLayout;
    mskNPWPLT = new NpwpEdit(group);
    mskNPWPLT->setObjectName(QStringLiteral("mskNPWPLT"));
    pickerButton = pickerButtonFor(m_design.names.picker, group);
    npwpRow->addWidget(mskNPWPLT);
    npwpRow->addWidget(pickerButton);
    form->addRow(QStringLiteral("N.P.W.P"), npwpRow);
    form->addRow(QStringLiteral("Nama"), addBox(b.nameLT, partyCell(b.nameLT, true), group));
    form->addRow(QStringLiteral("Alamat"), addBox(b.addressLT, partyCell(b.addressLT, false), group));
    Validation::setValidator(mskNPWPLT, [this] { return npwpValidate(mskNPWPLT); });
    KeyAction::onEnter(mskNPWPLT, [] { Validation::validatePending(); });
    mskNPWPLT->installEventFilter(this);
    connect(pickerButton, &QPushButton::clicked, this, [this] { Trap([this] { picker_Click(false); }); });
    // Has to come last, and after buildLeftBlock(): it binds the cells just added and, with the
    // party swap, also changes the widgets of the left block.
    arrangeParties();
}

// This and the next two functions must pick the same block, since checks, save and focus moves
// combine their results. They ask swapped() each time, so a change of kind takes effect at once.
int CertificateWindow::counterpartyName() const
{
    return swapped() ? m_design.boxes.nama : m_design.boxes.nameLT;
}

int CertificateWindow::counterpartyAddress() const
{
    return swapped() ? m_design.boxes.alamat : m_design.boxes.addressLT;
}

NpwpEdit *CertificateWindow::counterpartyNpwp() const
{
    return swapped() ? mskNPWP : mskNPWPLT;
}

CounterpartyWriteBack::Target CertificateWindow::writeBackTarget() const
{
    // The counterparty's block of the kind; a swapping window's kind that its
    // design does not name takes it in the left block, or nowhere.
    const bool unnamed = m_design.partySwap && !m_design.kindCaptions.contains(kind());
    if (unnamed && !m_design.unnamedKindsLeft)
        return {};
    const Boxes &b = m_design.boxes;
    // An unnamed kind is sent to the left block whatever swapped() says, so name, address and NPWP
    // are all chosen by the same flag.
    return {.npwp = unnamed ? mskNPWP : counterpartyNpwp(),
            .name = txtFld(unnamed ? b.nama : counterpartyName()),
            .address = txtFld(unnamed ? b.alamat : counterpartyAddress()),
            .npwpAsText = false, // the masked box takes the digits
            // A counterparty of the register is not typed: its name and
            // address are no tab stops (as setTyped(false) leaves them).
            .outOfTabOrder = true,
            .quickAddClearsFirst = false};
}

// The address box's focus policy is the only mark of a typed counterparty. It decides whether a
// name is required and whether txtFld_Validate() stores it, so changing the policy elsewhere
// changes both.
bool CertificateWindow::counterpartyTyped() const
{
    return txtFld(counterpartyAddress())->focusPolicy() == Qt::StrongFocus;
}

void CertificateWindow::arrangeParties()
{
    if (const QString caption = m_design.kindCaptions.value(kind()); !caption.isEmpty())
        setWindowTitle(caption);
    const Boxes &b = m_design.boxes;
    if (!m_design.partySwap) {
        // The boxes must have been added already: indexing a missing cell would create one with a
        // field but no box, and refreshBoxes() would then use a null pointer.
        m_cells[b.nameLT].field = QStringLiteral("NmWPLT");
        m_cells[b.addressLT].field = m_design.counterpartyAddressField;
        return;
    }
    const bool swap = swapped();
    // The counterparty's block takes keys and its picker; the taxpayer's shows.
    const struct
    {
        NpwpEdit *npwp;
        int name, address;
        QPushButton *picker;
        bool counterparty;
    } blocks[] = {{mskNPWP, b.nama, b.alamat, ownPickerButton, swap},
                  {mskNPWPLT, b.nameLT, b.addressLT, pickerButton, !swap}};
    for (const auto &block : blocks) {
        Look::setReadOnly(block.npwp, !block.counterparty);
        block.npwp->setFocusPolicy(block.counterparty ? Qt::StrongFocus : Qt::ClickFocus);
        if (block.picker)
            block.picker->setVisible(block.counterparty);
        Cell &name = m_cells[block.name];
        Cell &address = m_cells[block.address];
        // With the parties swapped, the left name box is bound to NmWPLT and the right one to
        // NmWP. The setter follows the counterparty, so the taxpayer's shown name and address are
        // not written to the record.
        name.field = block.counterparty ? QStringLiteral("NmWPLT") : QStringLiteral("NmWP");
        address.field = block.counterparty ? m_design.counterpartyAddressField : m_design.ownAddressField;
        name.setter = address.setter = block.counterparty;
        for (int i : {block.name, block.address}) {
            // The counterparty's name and address also start read-only; setTyped(true) opens them
            // once the NPWP check has found no registered party.
            Look::setReadOnly(txtFld(i), true);
            if (!block.counterparty)
                txtFld(i)->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

// Read-only state and focus policy must change together, because counterpartyTyped() reads the
// policy alone. With ClickFocus, Tab passes over the boxes.
void CertificateWindow::setTyped(bool typed)
{
    for (int i : {counterpartyName(), counterpartyAddress()}) {
        Look::setReadOnly(txtFld(i), !typed);
        txtFld(i)->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// Checks the counterparty's NPWP in whichever block holds it, so with swapped parties this is
// mskNPWP.
bool CertificateWindow::mskNPWPLT_Validate()
{
    return npwpValidate(counterpartyNpwp());
}

bool CertificateWindow::npwpValidate(NpwpEdit *box)
{
    if (box != counterpartyNpwp() || !editable())
        return true; // the taxpayer's own NPWP is shown, never checked; nor one only looked at
    const QString digits = box->digits();
    const int name = counterpartyName(), address = counterpartyAddress();
    const int number = m_design.boxes.number;
    const auto out = CounterpartyCheck::check(digits, m_design.formCode, {box, txtFld(name), txtFld(address)});
    switch (out.result) {
    // Name and address are opened for typing and reach the record later, when their own boxes are
    // left or at the save.
    case CounterpartyCheck::Result::Nil:
        if (m_record)
            m_record->LetNPWPLT(digits);
        box->setDigits(digits);
        setTyped(true);
        // The focus is still here after Enter; Tab or a click has already moved it, and that
        // choice is kept.
        if (QApplication::focusWidget() == box)
            txtFld(name)->setFocus(Qt::TabFocusReason);
        return true;
    // Name and address go to the record here, because txtFld_Validate() does not store a name that
    // came from the register. Boxes and record both take the register's values, the NPWP included.
    case CounterpartyCheck::Result::Registered: {
        if (m_record) {
            m_record->LetNPWPLT(out.partner.npwp);
            m_record->LetNmWPLT(out.partner.nama);
            m_record->LetALMLT(out.partner.alamat);
        }
        box->setDigits(out.partner.npwp);
        txtFld(name)->setText(out.partner.nama);
        txtFld(address)->setText(out.partner.alamat);
        setTyped(false);
        if (QApplication::focusWidget() == box)
            txtFld(number)->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Any other result leaves record, name and address untouched and keeps the person in the NPWP
    // box.
    default:
        box->setFocus();
        return false;
    }
}

void CertificateWindow::picker_Click(bool left)
{
    // The caller's form code is placed in the shared application state before the picker is
    // created. Afterwards the focus goes to an NPWP box, so leaving it runs npwpValidate() on what
    // it then holds.
    App().strCallerForm = m_design.formCode;
    std::unique_ptr<ChildWindow> picker(WindowRegistry::create(QStringLiteral("frmDaftarWajibPajak")));
    picker->showModal(this);
    (left && mskNPWP ? mskNPWP : mskNPWPLT)->setFocus();
}
