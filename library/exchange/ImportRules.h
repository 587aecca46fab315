#pragma once
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportText.h"

#include <QDate>
#include <array>
#include <concepts>

// Texts of the shared rules where a family words them its own way.
struct NpwpWords
{
    const char *length = "NPWP WP Dipotong Harus 15 Digit; ";
    const char *invalid = "NPWP WP Dipotong Tidak Valid; ";
    const char *office = "Kode KPP WP Dipotong Tidak Valid; ";
};

struct NumberWords
{
    const char *empty = "Nomor Bukti Potong Tidak Boleh Kosong; ";
    const char *length = "Panjang Nomor Bukti Potong Maksimal 30 Karakter; ";
    const char *used = "Nomor Bukti Potong Telah Dipakai; ";
};

struct DateWords
{
    const char *empty = "Tanggal Pemotongan Tidak Boleh Kosong; ";
    const char *invalid = "Tanggal Pemotongan Tidak Valid; ";
    const char *period = "Tanggal Pemotongan Tidak Valid; ";
};

// The frame and the shared rules of a row check of one family: the trimmed
// fields, the reasons each failed rule appends (ending in "; "), the verdict,
// and which positions a rule has already spoken on (the cell check then keeps
// silent).
//
// A line that does not hold exactly the family's fields is refused at once
// ("Format File Tidak Valid; ") and complete() is false: the check runs no
// rule on it. A form code that is not one of the family's is no code to the
// rules: is() answers false for every code and the cell check reads nothing,
// so no rule of another family runs on the line.
class ImportRules
{
public:
    ImportRules(int pasal, const QStringList &fields, ImportContext &ctx, QString &reasons);

    int pasal() const { return m_pasal; }
    bool complete() const { return m_complete; }
    // Field p, trimmed; a position the line lacks reads as empty.
    const QString &f(int p) const { return p >= 0 && p < m_f.size() ? m_f.at(p) : none(); }
    const QStringList &fields() const { return m_f; }
    bool empty(int p) const { return f(p).isEmpty(); }
    // The line's form code when it is one of the family's, else empty.
    const QString &form() const { return m_form; }
    bool is(const char *kdForm) const
    {
        const QLatin1StringView code(kdForm);
        return m_form.size() == code.size() && m_form == code;
    }
    bool valid() const { return m_valid; }
    ImportContext &ctx() { return m_ctx; }

    void fail(int p, const QString &message);
    void fail(int p, const char *message) { fail(p, QString::fromUtf8(message)); }
    bool spoke(int p) const { return p >= 0 && p < m_fieldCount && (m_spoke[size_t(p) / 64] >> (p % 64) & 1) != 0; }

    // The start of every family's check: false for a line without the
    // family's fields; else the line's counterparty goes to CatatPartnerBaru.
    bool start(const QStringList &fields);

    // The shared rules; where a family words a message its own way it passes it.
    // The period and the form code: month, year, revision and code in turn.
    void periodAndForm();
    void month();
    void year();
    void revision();
    void formCode();
    void npwp(const NpwpWords &w = NpwpWords());
    // The certificate number: stored, held by a valid line above, or the one
    // the family's drafts are kept under, is in use; so is a Pasal 24 line's
    // sequence (ImportText::pph24Seq) that is stored or a valid line above
    // takes.
    void noBukti(const NumberWords &w = NumberWords());
    // The NTPP; `unique`: a stored one, or one a valid line above holds, is in
    // use (never the nil NTPP).
    void ntpp(bool unique);
    // A date in the window's month and year.
    void certDate(const DateWords &w = DateWords());
    // The dated rows of the families that mix certificates and payments: empty
    // and not-a-date first, then by `payment` the first-day test or the period.
    void mixedDate(bool payment, const DateWords &w);
    void name(const char *empty = "Nama WP Dipotong Tidak Boleh Kosong; ",
              const char *length = "Panjang Nama WP Dipotong Maksimal 50 Karakter; ");
    void address(const char *empty = "Alamat WP Dipotong Tidak Boleh Kosong; ",
                 const char *length = "Panjang Alamat WP Dipotong Maksimal 255 Karakter; ");
    void remark(int p, const char *length);
    // Empty: "<label>Tidak Boleh Kosong; "; not one of the codes: "<label>Tidak Valid; ".
    void codeSet(int p, const QString &label, std::initializer_list<int> codes);
    // The same with the label made only when the rule fails.
    template <std::invocable Label> void codeSet(int p, Label &&label, std::initializer_list<int> codes)
    {
        if (empty(p))
            return fail(p, label() + QStringLiteral("Tidak Boleh Kosong; "));
        if (!ImportText::isCode(f(p), codes))
            fail(p, label() + QStringLiteral("Tidak Valid; "));
    }
    // Not empty and longer than `max`.
    void maxLength(int p, int max, const QString &message);
    template <std::invocable Message> void maxLength(int p, int max, Message &&message)
    {
        if (f(p).size() > max)
            fail(p, message());
    }
    void required(int p, const QString &message);

    // A valid line's number or NTPP is held for the lines below.
    void remember(bool payment);

private:
    static const QString &none();

    int m_pasal;
    QStringList m_f;
    QString m_form;
    bool m_complete;
    ImportContext &m_ctx;
    QString &m_reasons;
    bool m_valid = true;
    // Which positions a rule has spoken on, a bit each (every family's line
    // has fewer than 256 fields).
    int m_fieldCount = 0;
    std::array<quint64, 4> m_spoke{};
};

// The cell check every family runs after its own rules: a value the cell of
// its position cannot hold gives "<header> Tidak Valid; ". A line that passed
// them all then meets its record (ImportContext::recordRefusal): what the
// record refuses gives its text and "; ".
void checkCells(ImportRules &r);
