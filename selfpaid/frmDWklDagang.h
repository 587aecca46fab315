#pragma once
#include "selfpaid/SelfPaidListWindow.h"

class QDateEdit;
class QRadioButton;

// The trade office's payment list, which is at the same time its return: the
// payment and report dates (stored whenever either picker is left) and the
// signer of its print, "Pejabat" or "Kuasa" (back to "Pejabat" on every
// activation).
class frmDWklDagang : public SelfPaidListWindow
{
    Q_OBJECT
public:
    explicit frmDWklDagang(QWidget *parent = nullptr);
    void Form_Activate() override;
    // Stores both dates shown into the return of the period.
    void BukaSPTWklDagang();

protected:
    void headerShown(const QHash<QString, QVariant> &header) override;
    bool previewFlag() const override;
    QString listDescription() const override;
    // Dates typed but not stored yet (their picker not left) are asked for
    // on closing.
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;

private:
    QDateEdit *dtTglSetor = nullptr, *dtTglLapor = nullptr;
    QRadioButton *optPejabat = nullptr, *optKuasa = nullptr;
};
