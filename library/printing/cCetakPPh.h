#pragma once
#include "library/core/Recordset.h"
#include "library/printing/PrintSource.h"

#include <QStringList>
#include <functional>
#include <optional>

// The query class behind the print window: the descriptions of the document
// kinds, and the stored documents of one family, period and revision that may
// be printed, narrowed by the kinds chosen and, for certificates, by a range of
// running numbers. It writes nothing. Each operation traps its own errors: the
// error's number, ": " and its description go to the reporter (the window
// shows them in a box), and the operation gives its empty result.
class cCetakPPh
{
public:
    using Reporter = std::function<void(const QString &message)>;
    // npwp: the current taxpayer, whose documents are listed. Without a
    // reporter the messages are kept (messages()).
    explicit cCetakPPh(const QString &npwp = QString(), Reporter report = {});

    // Every row of DS_REF_JENIS_PAJAK (KD_JENIS_PAJAK, KD_DOK_SPT, URAIAN) in the
    // table's own order.
    std::optional<Recordset> aGetList();
    // The printable documents. sMasaPajak is "MM/YYYY"; strKdPemb the revision
    // as typed; strJenisWP the collector kind (Pasal 22 alone reads it, exactly
    // "Pemungut" is a collector); dBP0 and dBP1 the bounds of the range of
    // running numbers. bFilter changes nothing.
    std::optional<PrintedRows> aListMasaPajak(const QString &strJnsPajak, bool bFilter, bool bInduk,
                                              const QString &sMasaPajak, bool bDaftar, bool bBuktiPotong,
                                              const QString &strKdPemb, const QString &strJenisWP, bool bFtrBP,
                                              const QString &dBP0, const QString &dBP1);

    QStringList messages() const { return m_messages; }

    // The bound of a range: one to five characters are padded with "0" in front
    // to six; an empty text or one of six or more stays as it is.
    static QString padBound(const QString &bound);

private:
    // The family's certificate-number suffix, trimmed; empty when it has none
    // (a missing setting row is reported).
    QString GetFormatNoBukti(qint16 pasal);
    void report(const QString &message);
    template <class F> bool trap(F &&f);

    QString m_npwp;
    Reporter m_report;
    QStringList m_messages;
    bool m_connected = false;
};
