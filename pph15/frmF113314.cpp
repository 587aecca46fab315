/*
 * Completes the family design for a certificate with three kinds and passes it, with the amounts
 * boxes, to Pph15Window. Kinds 1 and 2 keep the normal arrangement of the parties; kind 3 swaps
 * them.
 */
#include "pph15/frmF113314.h"

#include "library/pph15/Pph15Certificate.h"

namespace {
CertificateWindow::Design windowDesign()
{
    const QString received = QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN "
                                            "PELAYARAN DAN/ATAU PENERBANGAN LN (FINAL)");
    CertificateWindow::Design d =
        Pph15Window::familyDesign("frmF113314",
                                  "BUKTI POTONG PPh ATAS IMBALAN YG DIBAYAR/TERUTANG KPD PERUSAHAAN PELAYARAN DAN/ATAU "
                                  "PENERBANGAN LUAR NEGERI (FINAL)",
                                  "F113314", 10168);
    d.boxes = {.npwp = CertificateWindow::Boxes::Masked,
               .nama = 2,
               .alamat = 18,
               .masa = 13,
               .tahun = 16,
               .pemb = 17,
               .nameLT = 4,
               .addressLT = 5,
               .number = 11,
               .total = 8,
               .totalField = QStringLiteral("PPhDiptg")};
    d.names.ownPicker = QStringLiteral("CmdProfile2");
    d.remarks = 14;
    // A separate source from F113313's: findDocument() stores this form's kind in intJenisBukti2,
    // so looking up one form does not disturb the other's kind.
    d.kindFrom = CertificateWindow::KindFrom::JenisBukti2;
    d.kindCaptions = {
        {1, QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DIBAYAR/TERUTANG KEPADA PERUSAHAAN PELAYARAN "
                           "DAN/ATAU PENERBANGAN LN (FINAL)")},
        {2, received + QStringLiteral(" (DISETOR SENDIRI)")},
        {3, received + QStringLiteral(" (DIPOTONG PIHAK LAIN)")}};
    d.partySwap = true;
    // The swap belongs to the kind withheld by another party, which is 3 here but 4 in frmF113313.
    d.swapKind = 3;
    d.unnamedKindsLeft = true;
    return d;
}
} // namespace

// Gross, rate and tax; box 8 must stay equal to boxes.total.
frmF113314::frmF113314(QWidget *parent) : Pph15Window(windowDesign(), {6, 7, 8}, parent) {}

std::unique_ptr<CertificateRecord> frmF113314::makeRecord() const
{
    return std::make_unique<cF113314>();
}
