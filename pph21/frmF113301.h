#pragma once
#include "common/CertificateWindow.h"

class QComboBox;
class cF113301;

// "BUKTI PEMOTONGAN PPH PASAL 21": the Pasal 21 certificate (not final) with
// its eight income rows, three of them computed in the PTKP dialog.
class frmF113301 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113301(QWidget *parent = nullptr);

    // The open record, read and set by the PTKP dialog while it is open.
    cF113301 *objF113301() const;
    bool Combo_Validate(int which); // 1: Combo1, 2: Combo2
    void cmdPerhitungan_Click(int index);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
    void recordOpened(bool asNew) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *Combo1, *Combo2;
    QPushButton *cmdPerhitungan[3];
};
