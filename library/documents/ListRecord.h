#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

// What every list record keeps: the period it was opened at and its header,
// the fields the list shows above its sections. A header field is asked for by
// its name, letter case ignored; asking a list that is not open is refused.
class ListRecord
{
public:
    virtual ~ListRecord() = default;

    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // The year or the revision given as the period's text; refused when it is
    // no number (`what` names it in the message).
    static int periodNumber(const QString &text, const char *what);
    // The same with the payment lists' message.
    static int paymentPeriodNumber(const QString &text, const char *what);

protected:
    // `notOpen`: the refusal while the list is not open; `code`: the list's
    // code the refusal of an unknown field names (empty: none).
    explicit ListRecord(QString notOpen, QString code = QString());
    void requireOpen() const;

    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
    QHash<QString, QVariant> m_header;

private:
    QString m_notOpen, m_code;
};
