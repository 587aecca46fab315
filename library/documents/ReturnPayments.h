#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What a return says of its payments. Each return class names its own
// (cF1132xx::payments(), at the end of its file).
struct ReturnPayments
{
    // One row of the amounts payable by SSP: the account code and deposit type,
    // old ("0111/100") and new ("411121/100"), and the return's cells whose
    // values above zero make up its amount.
    struct Code
    {
        QString oldCode, newCode;
        QStringList cells;
    };
    // A row of the return in which the user types the account code and deposit
    // type beside its amount.
    struct Typed
    {
        QString codeCell, amountCell;
    };

    QList<Code> codes; // in list order
    // The row whose amount takes `cell` (letter case aside); null when none does.
    const Code *codeOf(const QString &cell) const
    {
        for (const Code &c : codes)
            if (c.cells.contains(cell, Qt::CaseInsensitive))
                return &c;
        return nullptr;
    }
    QList<Typed> typed;
    // The attachment line that counts the period's SSP and PBK sheets: the cell
    // of its tick ("1" ticked) and of its count; empty while the return has none.
    QString attachmentTick, attachmentCount;
};
