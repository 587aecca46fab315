#pragma once
#include "library/core/Recordset.h"
#include "library/documents/CertificateForm.h"
#include "library/documents/DocumentKey.h"

#include <QDate>
#include <QHash>

// The attachment of a Pasal 23 or Pasal 26 certificate for interest and
// discount on a bond that is not traded. It is kept under its certificate's key
// (the number; "-" while the certificate is a draft) and the parent's article
// (KODE_PASAL 0: Pasal 23, 1: Pasal 26). The object holds its row in memory:
// InitLampiran opens the stored attachment or starts a new one, the setters
// change only the object, and SaveRecord stores it whole. The attachment of a
// draft certificate lives in the object alone until the certificate is stored
// under its number.
class cF113318
{
public:
    cF113318();
    static const CertificateForm &Form();

    // Opens the attachment of the certificate `noBukti` of the period, whose
    // article is `parent`: the values confirmed since this object was made, or
    // else the stored attachment (none for a draft certificate), or else a new
    // one dated `tanggal` (the certificate's date) with the agent and
    // counterparty given.
    void InitLampiran(const QString &kdForm, const QString &npwp, const QString &namaWP, const QString &alamatWP,
                      const QString &npwpLT, const QString &namaLT, const QString &alamatLT, int month, int year,
                      int revision, const QString &noBukti, const QDate &tanggal, const QString &jenisDokumen,
                      const QString &kdJenisPajak, int parent, int mode);
    // The same attachment, new, held in memory only: nothing stored is read
    // and nothing is written for it, for a load that asks the rules of one
    // line's attachment after another (each call starts it new again).
    void OpenDetached(const QString &npwp, int month, int year, int revision, const QString &noBukti,
                      const QDate &tanggal, int parent);
    bool isOpen() const { return m_open; }
    int parent() const { return m_parent; }
    DocumentKey key() const { return m_key; }

    // A refused value throws LibraryError and changes nothing.
    void set(const QString &field, const QVariant &value);
    QVariant get(const QString &field) const;
    Recordset rsData() const { return m_rs; }
    void Recalc(int flag);

    QDate GetTanggal() const { return date(QStringLiteral("TGL_POTONG")); }
    void LetTanggal(const QVariant &v) { set(QStringLiteral("TGL_POTONG"), v); }
    QDate Gete1() const { return date(QStringLiteral("e1")); }
    void Lete1(const QVariant &v) { set(QStringLiteral("e1"), v); }
    QDate Getf1() const { return date(QStringLiteral("f1")); }
    void Letf1(const QVariant &v) { set(QStringLiteral("f1"), v); }
    QDate Getg1() const { return date(QStringLiteral("g1")); }
    void Letg1(const QVariant &v) { set(QStringLiteral("g1"), v); }
    QVariant GetoptPPhPs23() const { return get(QStringLiteral("optPPhPs23")); }
    void LetoptPPhPs23(const QVariant &v) { set(QStringLiteral("optPPhPs23"), v); }
    qint64 Geth1() const { return amount(QStringLiteral("h1")); }
    qint64 Geti1() const { return amount(QStringLiteral("i1")); }
    qint64 Getj2() const { return amount(QStringLiteral("j2")); }
    qint64 Getk2() const { return amount(QStringLiteral("k2")); }
    qint64 GetJML() const { return amount(QStringLiteral("JML")); }
    void LetNPWPLT(const QVariant &v) { set(QStringLiteral("NPWPLT"), v); }
    void LetNmWPLT(const QVariant &v) { set(QStringLiteral("NmWPLT"), v); }
    void LetALMLT(const QVariant &v) { set(QStringLiteral("ALMLT"), v); }
    void LetNoBukti(const QVariant &v) { set(QStringLiteral("NOBUKTI"), v); }

    // What the attachment must keep to be stored, in its window's words: the
    // withholding date inside its period ("TGL_POTONG" at fault), and a total
    // above 0 unless "tidak dipotong" is ticked (a refusal of an incomplete
    // attachment). Nothing refused when it keeps both. Confirm and SaveRecord
    // ask it before anything counts or is written; what carries stored
    // attachments as they are (follow, a revision's copy) does not.
    CertificateRefusal refusal() const;

    // OK with Yes: the values count from now on (a later InitLampiran of this
    // object opens them again, and the certificate's save stores them under
    // its number).
    void Confirm();
    bool isConfirmed() const { return m_confirmed; }
    // Stores the attachment under the number it holds, replacing what is
    // stored there, in one transaction; a refused one throws its refusal.
    void SaveRecord();
    // Drops the attachment of the draft certificate "-" this object holds (its
    // confirmed values with it); any other number changes nothing.
    void CancelNew(const QString &npwp, const QString &kdForm, int month, int year, int revision,
                   const QString &noBukti);
    // Deletes the attachment of the certificate `noBukti` of form `kdForm`
    // (article `parent`); no attachment stored is no error.
    void DeleteRecord(const QString &npwp, const QString &kdForm, int month, int year, int revision, int parent,
                      const QString &noBukti, const QString &jenisDokumen, const QString &kdJenisPajak);

    // Inside a certificate's save: its attachment moves from the number it was
    // opened under to the number it is stored under, and takes its counterparty
    // (a draft's has nothing stored to move; its window stores it beside).
    static void follow(const DocumentKey &before, const DocumentKey &after, int parent, const Recordset &certificate);
    // Inside a certificate's deletion.
    static void dropFor(const DocumentKey &certificate, int parent);
    // The stored attachment of a certificate number (the lowest article when
    // both are stored); empty when there is none.
    static Recordset stored(const QString &npwp, int month, int year, int revision, const QString &noBukti);

private:
    QDate date(const QString &field) const;
    qint64 amount(const QString &field) const;
    bool derive(const QString &output, const QStringList &inputs) const;
    void requireOpen() const;
    // A row of the object alone: the key, `parent`, every cell empty or 0 but
    // the names and the four dates given.
    void startNew(const DocumentKey &k, int parent, const QString &namaWP, const QString &alamatWP,
                  const QString &npwpLT, const QString &namaLT, const QString &alamatLT, const QDate &tanggal);

    Recordset m_rs;
    DocumentKey m_key;
    int m_parent = 0;
    bool m_open = false;
    bool m_new = false;
    bool m_confirmed = false;
    bool m_detached = false;             // m_rs is OpenDetached's row, kept for the next call
    QHash<QString, QVariant> m_snapshot; // the confirmed values
    int m_counter = 0;
    QHash<QString, int> m_setAt;
};
