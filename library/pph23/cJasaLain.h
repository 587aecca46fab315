#pragma once
#include "library/core/Recordset.h"
#include "library/documents/DocumentKey.h"

#include <QList>
#include <QString>

// The other services of a Pasal 23/26 return as their list shows them: one
// slot per service with its gross and tax. Up to March 2007 slot i is service
// code i of the period's list (37 of KEP-170, 18 of PER-178); from April 2007
// there is a slot per service of the period in order, its code followed by
// the digit of its list. The list is kept with the return under
// DS_FORM_INDUK "frmListJasa" (key of the return = `ret`).
class cJasaLain
{
public:
    struct Slot
    {
        QString code; // "01"…, or from April 2007 "012"…
        qint64 gross = 0, tax = 0;
    };
    struct Lines
    {
        QList<Slot> entries;
        qint64 JmlPhsl = 0, JmlPjk = 0;
    };
    // One row of the list as it is shown and printed.
    struct Row
    {
        QString name;
        qint64 gross = 0, tax = 0;
    };

    Recordset GetTarifJasa(int day, int month, int year) const;
    bool IsJasaAda(const DocumentKey &ret) const;
    // Stores the return's list row; nothing in a revision a later one superseded.
    void OpenJasa(const DocumentKey &ret);
    Lines rsJasa(const DocumentKey &ret) const;
    // The slots with a gross and a tax, each named by its code in its own list.
    QList<Row> rows(const DocumentKey &ret) const;
    // The window's caption for the period.
    static QString caption(int month, int year);
};
