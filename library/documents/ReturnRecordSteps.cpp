// The steps the returns share: their table's columns, and their making and
// opening by the whole document key.
#include "library/documents/ReturnRecord.h"

#include "library/core/Schema.h"

// Adds a form's cells as table columns, and makes or opens returns by key. AddNew and OpenRecord
// log the call and run checkForm before the key is built, then reach startNew or open. OpenReturn
// fills in the form's own codes and goes through OpenRecord. startDates works on the key and
// TGL_SETTING of a return already started, so it must come after the start.
void ReturnForm::addColumns(QSqlDatabase db) const
{
    // One statement runs per cell, in list order. The table must already exist, and SQL refuses a
    // column that is already there, so the step cannot simply be repeated.
    for (const ReturnCell &c : cells)
        Schema::exec(
            db,
            QStringLiteral("ALTER TABLE %1 ADD COLUMN \"%2\" %3").arg(kdForm, c.column, ReturnCell::sqlType(c.type)));
}

void ReturnRecord::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                          qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak,
                          const QString &namaWP, const QString &alamatWP, const QDate &awalMasaBerikut,
                          const QDate &tglSetting)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
                    awalMasaBerikut, tglSetting});
    startByKey(npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
               awalMasaBerikut, tglSetting);
    // The starting values come last because they belong to the return that startByKey has just set
    // up; startByKey itself leaves them out.
    initNew();
}

void ReturnRecord::startByKey(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                              qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak,
                              const QString &namaWP, const QString &alamatWP, const QDate &awalMasaBerikut,
                              const QDate &tglSetting)
{
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    startNew(keyFor(npwp, masa, tahun, pembetulan, noBukti), namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void ReturnRecord::OpenRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                              qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak)
{
    note("OpenRecord", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    open(keyFor(npwp, masa, tahun, pembetulan, noBukti));
}

void ReturnRecord::OpenReturn(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    OpenRecord(npwp, m_form.kdForm, QStringLiteral("01"), masa, tahun, pembetulan, QStringLiteral("-"),
               m_form.kdJenisPajak);
}

void ReturnRecord::openPeriod(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    // Logged under the same name as the long form, but with four arguments. There are no codes to
    // check, and the omitted document number becomes "-" in keyFor.
    note("OpenRecord", {npwp, masa, tahun, pembetulan});
    open(keyFor(npwp, masa, tahun, pembetulan));
}

void ReturnRecord::startDates(const QString &paymentCell, const QString &reportCell)
{
    const QDate first(key().thPajak, key().msPajak, 1);
    QDate payment = get(QStringLiteral("TGL_SETTING")).toDate();
    // For 05/2007, a missing setting date or 20 April gives payment 1 May and report 1 June; 10
    // June gives 10 June for both.
    if (!payment.isValid() || payment < first)
        payment = first;
    const QDate nextMonth = first.addMonths(1);
    set(paymentCell, payment);
    set(reportCell, payment > nextMonth ? payment : nextMonth);
}
