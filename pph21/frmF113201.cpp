/*
 * Sets up the Pasal 21/26 return window from a design of control names and attachments, then adds
 * its two tabs.
 */
#include "pph21/frmF113201.h"

#include "library/pph21/cF113201.h"

#include <QLabel>

namespace {
ReturnWindow::Design windowDesign()
{
    ReturnWindow::Design d("F113201", 21, 10067, "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 21 DAN ATAU 26");
    d.setNames("cmdsave", "Command1", "cmd_tutup", "cmd_help", "dtTglPsl2126", "DTPicker1", "DtB", "tgl_lapor");
    d.afterPaymentBox = 3; // B13
    // Attachments with a count name its box and field, 61 with C1 and 62 with C4; the others have
    // -1 and no field.
    d.attachments = {
        {QStringLiteral("chkF113201C1"), QStringLiteral("Surat Setoran Pajak sebanyak"), 61, QStringLiteral("C1")},
        {QStringLiteral("chkF113201C2"), QStringLiteral("Surat Kuasa Khusus/Surat Keterangan Kematian"), -1, {}},
        {QStringLiteral("chkF113201C3"),
         QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 21 dan atau Pasal 26"),
         -1,
         {}},
        {QStringLiteral("chkF113201C4"), QStringLiteral("Bukti Pemotongan PPh Pasal 21 dan atau Pasal 26 sebanyak"), 62,
         QStringLiteral("C4")},
    };
    return d;
}
} // namespace

frmF113201::frmF113201(QWidget *parent) : CodedReturnWindow(windowDesign(), parent)
{
    // The first tab must be built first: both builders append to m_codes, which has to run from
    // row 1 to row 16.
    buildFirstTab(addTab(QStringLiteral("PPh Pasal 21 dan Pasal 26 yang telah dipotong")));
    buildSecondTab(addTab(QStringLiteral("PPh Pasal 21 final yang dipotong")));
}
