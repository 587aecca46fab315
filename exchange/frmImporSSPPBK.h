#pragma once
#include "common/ImportWindow.h"
#include "library/exchange/CekBarisSSPPBK.h"

#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
class QRadioButton;

// "Impor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)": a file of
// one family's SSPs and PBKs for a period, checked line by line and stored
// once the period's return exists.
class frmImporSSPPBK : public ImportWindow
{
    Q_OBJECT
public:
    explicit frmImporSSPPBK(QWidget *parent = nullptr);

    // 21, 22, 23, 4 or 15 for the chosen option; 0 when none is chosen.
    int GetPasal() const;

protected:
    void onLoad() override;
    QStringList fieldHeaders() const override;
    bool mayLoad() override;
    ImportLoad load(const QByteArray &bytes) override;
    void releaseLists() override;
    QString refuseStore() override;
    void store(const std::function<void(int)> &progress) override;
    QString cancelledText() const override;
    QString progressText() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int masa() const;
    int tahun() const;

    std::array<QRadioButton *, 5> optPasal{};
    QComboBox *cmbMsPajak;
    QDateEdit *DtThPajak;
    std::optional<SSPPBKContext> m_ctx; // the payments the latest load checked against
};
