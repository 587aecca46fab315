/*
 * Completes the family design for the airline certificate, which sets no kinds and no swapping of
 * parties. Its own values must follow familyDesign(), because two of them, the save name and
 * registerOwnNpwp, replace what that call assigned.
 */
#include "pph15/frmF113315.h"

#include "library/pph15/Pph15Certificate.h"

namespace {
CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d =
        Pph15Window::familyDesign("frmF113315",
                                  "BUKTI PEMOTONGAN PAJAK PENGHASILAN ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA "
                                  "PERUSAHAAN PENERBANGAN DALAM NEGERI",
                                  "F113315", 10177);
    d.boxes = {.npwp = 9,
               .nama = 10,
               .alamat = 18,
               .masa = 13,
               .tahun = 16,
               .pemb = 17,
               .nameLT = 2,
               .addressLT = 3,
               .number = 11,
               .total = 6,
               .totalField = QStringLiteral("PPhDiptg")};
    d.names.save = QStringLiteral("cmdUpdateF");
    d.remarks = 19;
    // The record shows the taxpayer's address as ALMP, the airline's as ALM.
    d.ownAddressField = QStringLiteral("ALMP");
    d.counterpartyAddressField = QStringLiteral("ALM");
    d.registerOwnNpwp = true; // the counterparty's upkeep runs after every save
    return d;
}
} // namespace

// The amounts use boxes 4, 5 and 6 here, not 6 to 8 as in the sibling windows; the tax box 6
// matches boxes.total.
frmF113315::frmF113315(QWidget *parent) : Pph15Window(windowDesign(), {4, 5, 6}, parent) {}

std::unique_ptr<CertificateRecord> frmF113315::makeRecord() const
{
    // Pph15Window::addDraft() casts this record to Pph15Certificate without a check, so the type
    // returned must derive from it.
    return std::make_unique<cF113315>();
}
