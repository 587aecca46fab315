// The tariff window's checks on leaving a box and its save: each article is
// read whole from its boxes, then stored in one transaction.
#include "tariffs/FrmSettingTarif.h"
#include "tariffs/TariffLayout.h"

#include "common/Services.h"
#include "library/core/TransactionGuard.h"
#include "library/tariffs/TariffRows.h"
#include "library/tariffs/TariffSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
const char *const NotANumber = "Nilai Harus Berupa Angka";

} // namespace

// Returns true to accept the box and false after telling the user why not. The text must be
// readable before its range or its place in the ladder is checked, and only an accepted text is
// put into display form.
bool FrmSettingTarif::box_Validate(int pasal, int index)
{
    if (!isEditing())
        return true;
    QLineEdit *b = box(pasal, index);
    const NumberBox::Kind kind = TariffLayout::kindOf(pasal, index);
    bool ok = false;
    const qint64 v = NumberBox::value(b, kind, &ok);
    if (!ok) {
        ShowInfo(QString::fromLatin1(NotANumber));
        return false;
    }
    if (kind == NumberBox::Rate) {
        // Rates are held in hundredths of a percent: 99,99 reads as 9999 and passes, 100 reads as
        // 10000 and is refused.
        if (v >= 10000) {
            ShowInfo(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
            return false;
        }
        if (v < 0 || (v == 0 && !TariffLayout::acceptsZero(pasal, index))) {
            ShowInfo(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
            return false;
        }
    } else if (!TariffLayout::isFirstBound(pasal, index)) {
        // Only the box before is compared; it reports its own unreadable text.
        bool before = false;
        // Bounds are numbered along the ladder, so index - 1 is the bound just below: in article
        // 17, box 7 (lower, layer 2) is compared with box 6 (upper, layer 1). Equal values pass.
        // The first bound is left out because the number before it belongs to a rate.
        const qint64 p = NumberBox::value(box(pasal, index - 1), kind, &before);
        if (before && p > v) {
            ShowInfo(QStringLiteral("Lapisan Penghasilan Tidak Valid"));
            return false;
        }
    }
    NumberBox::showDisplay(b, kind);
    return true;
}

// The minimum only has to be readable; it has no range and no neighbour to be compared with.
bool FrmSettingTarif::koperasi_Validate()
{
    if (!isEditing())
        return true;
    bool ok = false;
    NumberBox::value(txtKoperasi, NumberBox::Amount, &ok);
    if (!ok) {
        ShowInfo(QString::fromLatin1(NotANumber));
        return false;
    }
    NumberBox::showDisplay(txtKoperasi, NumberBox::Amount);
    return true;
}

// Both texts go into one arg() call, so a percent sign followed by a digit inside what is not
// taken for a place marker.
void FrmSettingTarif::failed(int pasal, const QString &what)
{
    ShowInfo(QStringLiteral("Data %1 Tidak Disimpan.\n%2").arg(TariffLayout::articleName(pasal), what));
}

// An empty or unreadable text gives false and puts 0 in *value, so the result must be tested
// before the value is used.
bool FrmSettingTarif::readBox(int pasal, int index, qint64 *value)
{
    bool ok = false;
    *value = NumberBox::value(box(pasal, index), TariffLayout::kindOf(pasal, index), &ok);
    return ok;
}

bool FrmSettingTarif::readKoperasi(qint64 *value)
{
    bool ok = false;
    *value = NumberBox::value(txtKoperasi, NumberBox::Amount, &ok);
    return ok;
}

bool FrmSettingTarif::UpdTarif(qint16 iPasal)
{
    WaitCursor wait;
    const int pasal = iPasal;
    // Names the article being stored, then the box with its own article, as the two can differ:
    // storing 17 also reads the bounds of 21. It returns false so that callers can return its
    // result directly.
    auto notANumber = [&](int boxPasal, int index) {
        const QString where = index < 0 ? QStringLiteral("Bunga Simpanan yang dibayarkan Koperasi (Min. Rp.)")
                                        : TariffLayout::articleName(boxPasal) + QStringLiteral(", ") +
                                              TariffLayout::boxCaption(boxPasal, index);
        failed(pasal, where + QStringLiteral(": ") + QString::fromLatin1(NotANumber));
        return false;
    };
    // The bracket row holds the bounds of both scales: all ten are read first.
    if (pasal == 17 || pasal == 21) {
        TariffRows::Bounds bounds{};
        const QList<TariffLayout::BoundBox> boxes = TariffLayout::boundBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            if (!readBox(boxes.at(i).pasal, boxes.at(i).lower, &bounds[size_t(i)]))
                return notANumber(boxes.at(i).pasal, boxes.at(i).lower);
        try {
            TariffSettings::writeBounds(bounds);
        } catch (const LibraryError &e) {
            failed(pasal, e.description());
            return false;
        }
    }
    // The rates are collected in full before writeArticle() is called, so an unreadable box ends
    // the method before any of them is handed over.
    QMap<int, qint64> rates;
    for (const TariffRows::Row &r : TariffRows::article(pasal)) {
        qint64 v = 0;
        if (!readBox(pasal, r.box, &v))
            return notANumber(pasal, r.box);
        rates.insert(r.box, v);
    }
    // Stays 0 for the articles other than 23, which have no such minimum.
    qint64 koperasi = 0;
    if (pasal == 23 && !readKoperasi(&koperasi))
        return notANumber(23, -1);
    try {
        TariffSettings::writeArticle(pasal, rates, koperasi);
    } catch (const LibraryError &e) {
        failed(pasal, e.description());
        return false;
    }
    return true;
}

void FrmSettingTarif::cmdSimpan_Click()
{
    const MsgResult answer = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), MsgButtons::YesNoCancel,
                                    MsgIcon::Question, QStringLiteral("KONFIRMASI"));
    // Cancel goes back to the first tab and leaves the window editing.
    if (answer == MsgResult::Cancel) {
        SSTab2->setCurrentIndex(0);
        return;
    }
    if (answer == MsgResult::Yes) {
        int firstFailed = 0;
        {
            // Each article is its own unit inside one write to the disk: a
            // failed unit is rolled back alone, the others are kept.
            WaitCursor wait;
            TransactionGuard tx;
            // UpdTarif() stands to the left of &&, so it runs for each article even after a
            // failure; only the first failed article is remembered.
            for (qint16 pasal : {4, 15, 17, 21, 22, 23, 26})
                if (!UpdTarif(pasal) && firstFailed == 0)
                    firstFailed = pasal;
            // When the commit fails, toViewing() is not reached and the window stays in editing.
            if (!Trap([&] { tx.commit(); }))
                return;
        }
        if (firstFailed != 0) {
            // Still editing, on the tab of the first article not stored.
            SSTab2->setCurrentIndex(TariffLayout::tabIndex(firstFailed));
            return;
        }
        ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    }
    // Reached after a complete save and also after the answer No, which writes nothing.
    toViewing();
}
