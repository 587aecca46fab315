#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

struct CertificateForm;

// The line of a stored certificate in the files the program writes (the
// report file's certificate section, the certificate export): one field per
// position, each a column of the certificate written by the kind of its cell,
// or a fixed text.
struct CertificateLine
{
    const CertificateForm *form = nullptr;
    // A column name per position; "=text" stands for the fixed text.
    QStringList positions;

    // The stored certificates of the period and revision (the draft left out)
    // by date, then number, each as its line (ANSI, CR LF) appended to `out`;
    // returns how many.
    int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan) const;
    // The same for the rows that also meet `condition` (fixed by the program,
    // "KODE_PASAL = 0"), and after each line `after` with the certificate's
    // number (an attachment's line goes there).
    int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan,
               const std::function<void(QByteArray &out, const QString &noBukti)> &after,
               const QString &condition = QString()) const;

    // Positions 0 to 8: form, period, revision, counterparty, number and the
    // certificate's date (its column named `dateColumn`).
    static QStringList leading(const QString &dateColumn = QStringLiteral("Dtp"));
    // A line's positions: the leading nine, `fixed(i)` at positions 9 to
    // `last`, then `cells` in their places.
    static QStringList filled(int last, const std::function<QString(int)> &fixed,
                              const QList<std::pair<int, QString>> &cells,
                              const QString &dateColumn = QStringLiteral("Dtp"));
    // Columns at consecutive positions from `from` on.
    static QList<std::pair<int, QString>> run(int from, const QStringList &columns);

    // A buffer of lines that passes them on while they are appended: from its
    // making to its end, once the lines appended to `out` reach `piece` bytes,
    // `drain` takes them and `out` starts again empty (its memory kept). So a
    // file of any size goes out through a buffer of about that size, which
    // costs the same per line however many there are.
    class Drain
    {
    public:
        Drain(QByteArray &out, std::function<void(const QByteArray &)> drain, qsizetype piece = 256 * 1024);
        ~Drain();
        Drain(const Drain &) = delete;
        Drain &operator=(const Drain &) = delete;
        // Hands `out` on when the innermost drain is made for it and it holds
        // a piece; every certificate line calls it after its line.
        static void lineEnd(QByteArray &out);
        // Hands on what is left.
        void finish();

    private:
        QByteArray &m_out;
        std::function<void(const QByteArray &)> m_drain;
        qsizetype m_piece;
        Drain *m_outer;
    };
};
