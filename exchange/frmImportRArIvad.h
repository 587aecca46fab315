#pragma once
#include "common/ImportWindow.h"
#include "library/exchange/ImportContext.h"

#include <optional>

class QLineEdit;

// "Impor Bukti Potong RAr Ivad": a file of one family's certificates (and its
// payment and Pasal 24 rows) for a period, checked line by line and stored.
class frmImportRArIvad : public ImportWindow
{
    Q_OBJECT
public:
    explicit frmImportRArIvad(QWidget *parent = nullptr);

    // The counterparties the latest load collected.
    const PartnerBaruList &partnerBaru() const;

protected:
    void onLoad() override;
    QStringList fieldHeaders() const override;
    bool mayLoad() override;
    ImportLoad load(ImportLines::Reader &file) override;
    void releaseLists() override;
    QString refuseStore() override;
    void store(const std::function<void(int)> &progress) override;
    void afterStore() override;
    void familyChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pembetulan() const;

    QLineEdit *TxtPembetulan;
    std::optional<ImportContext> m_ctx; // the lists of the latest load
    PartnerBaruList m_partnerBaru;
    int m_loadedPasal = 0;
};
