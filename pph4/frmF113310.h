#pragma once
#include "common/CertificateWindow.h"

#include <array>

class QButtonGroup;
class QRadioButton;

// "BUKTI PEMOTONGAN PPh BUNGA DEPOSITO/TABUNGAN, DISKONTO SBI, JASA GIRO
// (FINAL)" for a resident (kind 1) or a non-resident recipient (kind 2): eight
// income rows, the place of deposit of rows 1a to 3, an exemption letter for
// rows 1a to 4 that makes the row's tax 0 and locks its box.
class frmF113310 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113310(QWidget *parent = nullptr);

    // The exemption button of row i (0 to 5): the letter through frmInputSKB.
    void cmdSKB_Click(int index);
    // An option of the place of deposit (row 1 to 5) was clicked.
    void Opt_Click(int row, bool domestic);
    bool exempt(int index) const { return bSKB[size_t(index)]; }

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
    void recordOpened(bool asNew) override;
    void activated() override;

private:
    void buildRows();
    void setRowLock(int index, bool locked); // SetBarisSKB without touching the tax
    void loadPlaces();
    bool resident() const;
    QPushButton *skbButton(int index) const { return cmdSKB[size_t(index)]; }

    std::array<bool, 6> bSKB{};
    std::array<QPushButton *, 6> cmdSKB{};
    std::array<QRadioButton *, 6> OptDN{}, OptLN{}; // 1 to 5
    std::array<QButtonGroup *, 6> places{};
};
