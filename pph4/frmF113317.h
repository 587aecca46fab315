#pragma once
#include "common/CertificateWindow.h"

class QCheckBox;

// "BUKTI PEMOTONGAN FINAL PPh PASAL 4 (2) ATAS BUNGA DAN DISKONTO OBLIGASI YANG
// DIPERDAGANGKAN": the bond, its prices, discount and interest, and the final
// tax by the holding and time periods; amounts below zero shown in brackets.
class frmF113317 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113317(QWidget *parent = nullptr);

    void Check12_Click();

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
    void recordOpened(bool asNew) override;
    void handOver() override;

private:
    QDateEdit *DTPicker1 = nullptr, *DTPicker2 = nullptr, *DTPicker3 = nullptr; // acquisition, last interest, sale
    QCheckBox *Check12 = nullptr;
};
