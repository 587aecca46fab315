// The attachment boxes of a return as its window opens them.
#include "library/documents/ReturnRecord.h"

#include "library/documents/PaymentPeriod.h"

// Ticks the attachment boxes not stored as 0 and refreshes the sheet counts beside them.
// openAttachments asks attachmentCell for each box number, then sheetsBeside for its count; this
// base answer means no count, and a family's override can hand over to paymentsAndCertificates.
ReturnRecord::Sheets ReturnRecord::sheetsBeside(int) const
{
    return {};
}

int ReturnRecord::paymentSheets() const
{
    const DocumentKey &k = key();
    return GetJmlLembarSSP(k.npwp, QString::number(k.msPajak), QString::number(k.thPajak)) +
           GetJmlLembarPBK(k.npwp, PaymentPeriod::ofForm(m_form.kdForm).pasal, k.msPajak, k.thPajak);
}

ReturnRecord::Sheets ReturnRecord::paymentsAndCertificates(int box, const std::function<int()> &certificates) const
{
    if (box == 1)
        return {QStringLiteral("C1"), paymentSheets()};
    if (box == 4)
        return {QStringLiteral("C4"), certificates()};
    return {};
}

void ReturnRecord::openAttachments()
{
    for (int box = 0; box < MaxAttachmentBox; ++box) {
        const QString cell = attachmentCell(box);
        if (cell.isEmpty())
            continue;
        const QVariant state = nullable(cell);
        // An empty cell gives an invalid state and goes on to be ticked. Only a stored 0 skips the
        // box, and its count then stays untouched too.
        if (state.isValid() && state.toInt() == 0)
            continue;
        set(cell, QStringLiteral("1"));
        if (const Sheets s = sheetsBeside(box); !s.cell.isEmpty())
            setCount(s.cell, s.now);
    }
}
