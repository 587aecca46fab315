#pragma once
#include "common/ImportWindow.h"
#include "library/exchange/CekBarisSSPPBK.h"

#include <optional>

// "Impor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)": a file of
// one family's SSPs and PBKs for a period, checked line by line and stored
// once the period's return exists.
class frmImporSSPPBK : public ImportWindow
{
    Q_OBJECT
public:
    explicit frmImporSSPPBK(QWidget *parent = nullptr);

protected:
    QStringList fieldHeaders() const override;
    ImportLoad load(ImportLines::Reader &file) override;
    void releaseLists() override;
    QString refuseStore() override;
    void store(const std::function<void(int)> &progress) override;

private:
    std::optional<SSPPBKContext> m_ctx; // the payments the latest load checked against
};
