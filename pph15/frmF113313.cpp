/*
 * Completes the family design for a certificate with four kinds and passes it, with the amounts
 * boxes, to Pph15Window. The kind selects the caption and, for kind 4, the swapped arrangement of
 * the parties.
 */
#include "pph15/frmF113313.h"

#include "library/pph15/Pph15Certificate.h"

namespace {
CertificateWindow::Design windowDesign()
{
    // Common start of the captions of kinds 2, 3 and 4; only the bracketed ending differs.
    const QString received =
        QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DN (FINAL)");
    CertificateWindow::Design d = Pph15Window::familyDesign(
        "frmF113313",
        "BUKTI PEMOTONGAN PPh ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA PERUSAHAAN PELAYARAN DALAM NEGERI (FINAL)",
        "F113313", 10156);
    d.boxes = {.npwp = CertificateWindow::Boxes::Masked,
               .nama = 1,
               .alamat = 27,
               .masa = 13,
               .tahun = 16,
               .pemb = 17,
               .nameLT = 4,
               .addressLT = 5,
               .number = 2,
               .total = 8,
               .totalField = QStringLiteral("PPhDiptg")};
    d.names.ownPicker = QStringLiteral("cmdProfile2");
    d.remarks = 34;
    d.wordsBox = 9;
    // The list's findDocument() stores the kind of an F113313 row in intJenisBukti.
    d.kindFrom = CertificateWindow::KindFrom::JenisBukti;
    d.kindCaptions = {
        {1, QStringLiteral(
                "BUKTI PEMOTONGAN PPh ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA PERUSAHAAN PELAYARAN DN (FINAL)")},
        {2, received + QStringLiteral(" (Dari Indonesia)")},
        {3, received + QStringLiteral(" (Dari Luar Indonesia)")},
        {4, received + QStringLiteral(" (DIPOTONG PIHAK LAIN)")}};
    d.partySwap = true;
    d.swapKind = 4;
    d.unnamedKindsLeft = true;
    return d;
}
} // namespace

// Gross, rate and tax. The tax box 8 is also boxes.total in the design, so the two must be changed
// together.
frmF113313::frmF113313(QWidget *parent) : Pph15Window(windowDesign(), {6, 7, 8}, parent) {}

std::unique_ptr<CertificateRecord> frmF113313::makeRecord() const
{
    return std::make_unique<cF113313>();
}
