/*
 * Runs the window of default tariff rates: it loads the stored values into the boxes and switches
 * between viewing and editing. Loading goes article by article, with the scale bounds added for
 * articles 17 and 21. There is no separate state variable; the enabled state of cmdUbah tells the
 * two modes apart, so cmdUbah_Click() and toViewing() must keep both buttons and the read-only
 * boxes in step.
 */
#include "tariffs/FrmSettingTarif.h"
#include "tariffs/TariffLayout.h"
#include "tariffs/frmNettoPPh23.h"

#include "common/AppState.h"
#include "common/Services.h"
#include "library/tariffs/TariffSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

FrmSettingTarif::FrmSettingTarif(QWidget *parent)
    : ChildWindow(QStringLiteral("FrmSettingTarif"), QStringLiteral("Setting Tarif RAr Ivad"), HelpContext, parent)
{
    build();
}

// Editing means that cmdUbah is disabled; enabling it anywhere else would end the editing state
// unnoticed.
bool FrmSettingTarif::isEditing() const
{
    return !cmdUbah->isEnabled();
}

// Returns null for an article or index without a box, since QHash::value() falls back to a default
// value.
QLineEdit *FrmSettingTarif::box(int pasal, int index) const
{
    return m_boxes.value(pasal).value(index);
}

void FrmSettingTarif::onLoad()
{
    SSTab2->setCurrentIndex(0);
    loadArticles();
}

void FrmSettingTarif::loadArticles()
{
    WaitCursor wait;
    // A failure ends the load where it happened: what was filled stays.
    Trap([this] {
        for (int pasal : {23, 26, 4, 22, 15, 17, 21})
            loadArticle(pasal);
    });
}

// Boxes are emptied and locked before the stored values are read, so a failing read leaves blanks
// and not the figures of an earlier load.
void FrmSettingTarif::loadArticle(int pasal)
{
    if (pasal == 23) {
        txtKoperasi->clear();
        Look::setReadOnly(txtKoperasi, true);
    }
    for (QLineEdit *b : m_boxes.value(pasal)) {
        b->clear();
        Look::setReadOnly(b, true);
    }
    const TariffSettings::Article stored = TariffSettings::stored(pasal);
    // Stored rates without a box in the layout are passed over.
    for (auto it = stored.rates.cbegin(); it != stored.rates.cend(); ++it)
        if (QLineEdit *b = box(pasal, it.key()))
            b->setText(NumberBox::display(it.value(), NumberBox::Rate));
    if (pasal == 23 && stored.koperasiMinimum)
        txtKoperasi->setText(NumberBox::display(*stored.koperasiMinimum, NumberBox::Amount));
    if (pasal == 17 || pasal == 21)
        loadBounds(pasal);
}

// The position in boundBoxes() is also the index into the stored bounds, so both must keep the
// same order. One bound can fill two boxes: the lower end of its step and the upper end of the
// step before. A negative upperBefore means there is no step before, and only the lower box is
// filled.
void FrmSettingTarif::loadBounds(int pasal)
{
    const auto bounds = TariffSettings::storedBounds();
    if (!bounds)
        return;
    const QList<TariffLayout::BoundBox> boxes = TariffLayout::boundBoxes();
    for (int i = 0; i < boxes.size(); ++i) {
        const TariffLayout::BoundBox &b = boxes.at(i);
        if (b.pasal != pasal)
            continue;
        const QString text = NumberBox::display((*bounds)[size_t(i)], NumberBox::Bound);
        box(pasal, b.lower)->setText(text);
        if (b.upperBefore >= 0)
            box(pasal, b.upperBefore)->setText(text);
    }
}

void FrmSettingTarif::onActivate()
{
    WaitCursor wait;
    App().strKdForm = windowTitle();
    // Coming back to the window while editing keeps the way to Simpan open.
    if (isEditing())
        return;
    cmdSimpan->setEnabled(false);
    cmdUbah->setFocus();
}

void FrmSettingTarif::setBoxesReadOnly(bool readOnly)
{
    Look::setReadOnly(txtKoperasi, readOnly);
    for (int pasal : {23, 26, 4, 22, 15, 21, 17})
        for (QLineEdit *b : m_boxes.value(pasal))
            Look::setReadOnly(b, readOnly);
}

// Unlocks the boxes without reloading them, so editing starts from the values on screen. Article 4
// must have a box 0, as it receives the focus unchecked.
void FrmSettingTarif::cmdUbah_Click()
{
    SSTab2->setCurrentIndex(0);
    setBoxesReadOnly(false);
    cmdSimpan->setEnabled(true);
    cmdUbah->setEnabled(false);
    box(4, 0)->setFocus();
}

// The counterpart of cmdUbah_Click(): locks the boxes first, then swaps the buttons back. It
// doesn't restore any values.
void FrmSettingTarif::toViewing()
{
    setBoxesReadOnly(true);
    SSTab2->setCurrentIndex(0);
    cmdUbah->setEnabled(true);
    cmdSimpan->setEnabled(false);
    cmdClose->setFocus();
}

// The new window is created before this one closes, and after closeWindow() only the local pointer
// is used, so nothing depends on this object still being alive.
void FrmSettingTarif::openNetIncome(NetIncomeList::Regulation regulation)
{
    // The list window takes this window's place; unsaved edits are dropped.
    hide();
    auto *next = new frmNettoPPh23(regulation);
    closeWindow();
    next->showChild();
}
