#pragma once
#include "common/CertificateWindow.h"

class QComboBox;

// "BUKTI PEMOTONGAN PPh FINAL PASAL 4 AYAT (2) ATAS PENJUALAN SAHAM YANG
// DIPERDAGANGKAN DI BURSA EFEK": the exchange and the founder and other shares.
class frmF113311 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113311(QWidget *parent = nullptr);

    // Fills the exchange box from the stored exchanges.
    void getBursa();
    bool Combo1_Validate();
    void Command1_Click(); // "Tambah Bursa"

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
    void recordOpened(bool asNew) override;
    void activated() override;
    void handOver() override;
    QWidget *refusedAt(const QString &field) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *Combo1 = nullptr;
};
