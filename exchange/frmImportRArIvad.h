#pragma once
#include "common/ImportWindow.h"
#include "library/exchange/ImportContext.h"

#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

// "Impor Bukti Potong RAr Ivad": a file of one family's certificates (and its
// payment and Pasal 24 rows) for a period, checked line by line and stored.
class frmImportRArIvad : public ImportWindow
{
    Q_OBJECT
public:
    explicit frmImportRArIvad(QWidget *parent = nullptr);

    // 21, 22, 23, 4 or 15 for the chosen option; 0 when none is chosen.
    int GetPasal() const;
    // The counterparties the latest load collected.
    const QList<PartnerBaru> &partnerBaru() const;

protected:
    void onLoad() override;
    QStringList fieldHeaders() const override;
    bool mayLoad() override;
    ImportLoad load(const QByteArray &bytes) override;
    void releaseLists() override;
    QString refuseStore() override;
    void store(const std::function<void(int)> &progress) override;
    void afterStore() override;
    QString cancelledText() const override;
    QString progressText() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int masa() const;
    int tahun() const;
    int pembetulan() const;
    void periodChanged();

    std::array<QRadioButton *, 5> optPasal{};
    QComboBox *cmbMsPajak;
    QDateEdit *DtThPajak;
    QLineEdit *TxtPembetulan;
    std::optional<ImportContext> m_ctx; // the lists of the latest load
    QList<PartnerBaru> m_partnerBaru;
    int m_loadedPasal = 0;
};
