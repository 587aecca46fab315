#pragma once
#include "common/ChildWindow.h"
#include "library/tariffs/NetIncomeList.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QTabWidget;

// The net-income percentages of the other services of one regulation: the
// KEP-170/2002 list (frmNettoPPh23), the PER-178/2006 list
// (frmNettoPPh23Per1782006) and the PER-70/2007 list (frmNettoPPh23Per702007),
// one window with three designs. It opens from the tariff window in that
// window's place and gives it back when it closes. Opening completes a list
// that lacks codes; only the percentages can be changed.
class frmNettoPPh23 : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmNettoPPh23(NetIncomeList::Regulation regulation, QWidget *parent = nullptr);

    NetIncomeList::Regulation regulation() const { return m_list.regulation(); }
    int serviceCount() const { return m_list.serviceCount(); }
    bool bModeUbah = false;

    QList<QLineEdit *> txtKodeJasa, txtNamaJasa, txtNetto; // index i - 1 for service i
    QTabWidget *SSTab1 = nullptr;                          // the two-page designs only
    QPushButton *cmdUbah = nullptr, *cmdSimpan = nullptr, *cmdCetak = nullptr, *cmdTutup = nullptr;

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    struct Design
    {
        const char *name;
        const char *caption;
        int firstPage;         // services on the first page; all of them for a one-page design
        bool percentagesFirst; // tab order: percentages, buttons, then names and codes upwards
        int previewMonth, previewYear;
    };
    static const Design &designOf(NetIncomeList::Regulation regulation);

    void build();
    QWidget *buildPage(int first, int last);
    void orderFocus();
    void fill(const QList<NetIncomeList::Service> &services);
    void setPercentagesReadOnly(bool readOnly);
    void toViewing();

    void cmdUbah_Click();
    void cmdSimpan_Click();
    void cmdCetak_Click();
    bool txtNetto_Validate(int index);

    NetIncomeList m_list;
    const Design &m_design;
};
