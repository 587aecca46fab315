#pragma once
#include "tariffs/NumberBox.h"

#include "common/ChildWindow.h"
#include "library/tariffs/NetIncomeList.h"

#include <QHash>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The default rates of every article with the bounds of the Pasal 17 and
// severance scales and the cooperative minimum, on seven tabs. The window shows
// them read-only (Viewing); Ubah makes them writable (Editing); Simpan stores
// all seven articles, each whole or not at all. The regulation buttons of the
// Pasal 23 tab put a net-income list window in this window's place.
class FrmSettingTarif : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10027;
    explicit FrmSettingTarif(QWidget *parent = nullptr);

    // Stores the article from its boxes; reports its own failure and returns false.
    bool UpdTarif(qint16 iPasal);

    bool isEditing() const;
    QLineEdit *box(int pasal, int index) const;
    QLineEdit *txtKoperasi = nullptr;
    QTabWidget *SSTab2 = nullptr;
    QPushButton *cmdUbah = nullptr, *cmdSimpan = nullptr, *cmdClose = nullptr;
    QPushButton *cmdJasaPs23Per170Th2002 = nullptr, *cmdJasaPs23 = nullptr, *cmdJasaPs23Per70Th2007 = nullptr;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    // Layout
    void build();
    QWidget *buildTab(int tab);
    void addRateLines(QGridLayout *grid, int &row, int pasal);
    void addLadder(QGridLayout *grid, int &row, int pasal);
    QLineEdit *addBox(QWidget *parent, int pasal, int index, NumberBox::Kind kind);

    // States
    void loadArticles();
    void loadArticle(int pasal);
    void loadBounds(int pasal);
    void setBoxesReadOnly(bool readOnly);
    void toViewing();

    // Buttons
    void cmdUbah_Click();
    void cmdSimpan_Click();
    void openNetIncome(NetIncomeList::Regulation regulation);

    // Box rules
    bool box_Validate(int pasal, int index);
    bool koperasi_Validate();
    bool readBox(int pasal, int index, qint64 *value);
    bool readKoperasi(qint64 *value);
    void failed(int pasal, const QString &what);

    QHash<int, QHash<int, QLineEdit *>> m_boxes; // article → index → box
};
