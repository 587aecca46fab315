#pragma once
#include "library/documents/ReturnPayments.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// The amounts a return says must be paid by SSP, per account code and deposit
// type (the return class's payable codes). Each code's amount is the sum of its
// cells above zero; the typed rows of a return add their amount, whatever its
// sign, to the first code whose old code equals the typed one (trimmed), or
// open a code of their own after the fixed ones. Only codes whose amount ends
// above zero are listed, numbered from 1 without gaps, and the total is the sum
// of the lines listed.
class SSPDibayar
{
public:
    struct Line
    {
        int no = 0;
        QString oldCode, newCode;
        qint64 amount = 0;
    };
    QList<Line> lines;
    qint64 total = 0;

    // From the cells of a return: `cell` gives a cell's value by name and throws
    // for a cell the return lacks. An amount cell that holds no number throws.
    static SSPDibayar compute(const ReturnPayments &payments, const std::function<QVariant(const QString &)> &cell);
    // Opens the stored return of the form code, period and revision, recomputes
    // it and computes its list. A return class whose form has no cells yet gives
    // an empty list; an unknown form code gives an empty list as well.
    static SSPDibayar forReturn(const QString &kdForm, const QString &npwp, int month, int year, int revision);
};
