/*
 * Hides the differences between the five return classes behind two calls that choose the class by
 * article number. create makes a new return, opens it, computes it and stores it on one local
 * object, while copy turns one revision into the next. Neither starts a transaction, so a caller
 * that needs all or nothing must wrap the call in one. An article number outside 4, 15, 21, 22 and
 * 23 throws LibraryError before any record is touched.
 */
#include "profile/ReturnCalls.h"

#include "library/core/LibraryError.h"
#include "library/documents/ReturnFamily.h"
#include "library/pph15/cF113205.h"
#include "library/pph21/cF113201.h"
#include "library/pph22/cF113202.h"
#include "library/pph23/cF113203.h"
#include "library/pph4/cF113204.h"

#include <memory>

namespace {
// A return just made and opened: computed from the stored documents, given its
// starting values (the Pasal 21/26 return keeps those of its making), stored.
void finish(ReturnRecord &o, bool initNew = true)
{
    o.Recalc(1);
    if (initNew)
        o.InitNew();
    o.SaveRecord();
}

// AddNew and OpenRecord of the returns that take the whole document key.
template <class Record> void addNewByKey(Record &o, const ReturnCalls::NewReturn &r)
{
    // The period and revision are narrowed to the qint16 that the record classes take. A year such
    // as 2024 is far below the limit of 32767.
    const DocumentKey &k = r.key;
    o.AddNew(k.npwp, k.kdForm, k.jenisDokumen, qint16(k.msPajak), qint16(k.thPajak), qint16(k.pembetulan), k.noBukti,
             k.kdJenisPajak, r.namaWP, r.alamatWP, r.awalMasaBerikut, r.tglSetting);
}

template <class Record> void openByKey(Record &o, const DocumentKey &k)
{
    o.OpenRecord(k.npwp, k.kdForm, k.jenisDokumen, qint16(k.msPajak), qint16(k.thPajak), qint16(k.pembetulan),
                 k.noBukti, k.kdJenisPajak);
}
} // namespace

// Each case keeps one object from AddNew to SaveRecord, since finish works on the record that
// OpenRecord has just loaded. The argument lists differ in order as well as in length, so a case
// cannot be copied for another class unchanged.
void ReturnCalls::create(int pasal, const NewReturn &r)
{
    const DocumentKey &k = r.key;
    const qint16 m = qint16(k.msPajak), y = qint16(k.thPajak), n = qint16(k.pembetulan);
    switch (pasal) {
    case 4: {
        cF113204 o;
        addNewByKey(o, r);
        openByKey(o, k);
        finish(o);
        break;
    }
    case 15: {
        cF113205 o;
        o.AddNew(k.npwp, r.namaWP, m, y, n, r.awalMasaBerikut, r.tglSetting, r.alamatWP);
        o.OpenRecord(k.npwp, m, y, n);
        finish(o);
        break;
    }
    case 21: {
        cF113201 o;
        addNewByKey(o, r);
        o.OpenRecord(k.npwp, m, y, n);
        // The false skips InitNew, which would replace the values this return received when it was
        // made.
        finish(o, false);
        break;
    }
    case 22: {
        cF113202 o;
        o.AddNew(k.npwp, k.kdForm, k.jenisDokumen, m, y, n, k.noBukti, k.kdJenisPajak, r.namaWP, r.alamatWP,
                 r.awalMasaBerikut, r.tglSetting, r.jenisWP);
        // This class opens by year and revision as texts, which is why NewReturn carries
        // revisionText beside the key.
        o.OpenRecord(k.npwp, m, k.tahunText(), r.revisionText);
        finish(o);
        break;
    }
    case 23: {
        cF113203 o;
        // Here tglSetting comes before the name and address, unlike in addNewByKey.
        o.AddNew(k.npwp, k.kdForm, k.jenisDokumen, m, y, n, k.noBukti, k.kdJenisPajak, r.tglSetting, r.namaWP,
                 r.alamatWP, r.awalMasaBerikut);
        openByKey(o, k);
        finish(o);
        break;
    }
    default:
        throw LibraryError(QStringLiteral("Jenis pajak %1 tidak dikenal").arg(pasal));
    }
}

void ReturnCalls::copy(int pasal, const QString &npwpLama, const QString &npwp, qint16 month, qint16 year,
                       qint16 previous)
{
    std::unique_ptr<ReturnRecord> o;
    // Articles 4, 15 and 22 copy in two calls; 21 and 23 switch this off and need the first call
    // alone.
    bool twoSteps = true;
    switch (pasal) {
    case 4:
        o = std::make_unique<cF113204>();
        break;
    case 15:
        o = std::make_unique<cF113205>();
        break;
    case 21:
        o = std::make_unique<cF113201>();
        twoSteps = false;
        break;
    case 22:
        o = std::make_unique<cF113202>();
        break;
    case 23:
        o = std::make_unique<cF113203>();
        twoSteps = false;
        break;
    default:
        throw LibraryError(QStringLiteral("Jenis pajak %1 tidak dikenal").arg(pasal));
    }
    // The switch has already refused unknown numbers, so byPasal is asked only for 4, 15, 21, 22
    // or 23 when its result is dereferenced.
    const QString family = ReturnFamily::byPasal(pasal)->kdJenisPajak;
    // An empty npwpLama means the earlier revision stands under the same NPWP. Otherwise it is
    // read from npwpLama and written under npwp. With previous 0 the result is revision 1.
    if (npwpLama.isEmpty()) {
        o->CopyPembetulan(npwp, family, month, year, previous);
        if (twoSteps)
            o->CopyPembetulan2(npwp, family, month, year, previous);
    } else {
        o->CopyPembetulanNPWPLama(npwpLama, npwp, family, month, year, previous);
        if (twoSteps)
            o->CopyPembetulanNPWPLama2(npwpLama, npwp, family, month, year, previous);
    }
}
