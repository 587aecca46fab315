#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// One counterparty, a row of PARTNER_INFO. A column without a value reads as the
// empty text (kind 0).
struct Partner
{
    QString npwp;       // NPWP_PARTNER, 15 digits
    QString nama;       // NAMA_WP_PARTNER
    QString kodeFaktur; // KODE_FAKTUR_PARTNER
    int jenis = 2;      // JENIS_WP_PARTNER: 1 collector, 2 not a collector
    QString alamat;     // ALAMAT_PARTNER
    QString kodePos;    // KODE_POS_PARTNER
    QString telepon;    // TELEPON_PARTNER
    QString merek;      // MEREK_USAHA_PARTNER

    bool operator==(const Partner &) const = default;
};

// The counterparty register, table PARTNER_INFO, and its identity rule: a real
// NPWP names one row; a nil NPWP may repeat, the rows told apart by name and
// address. The database itself refuses a repeated identity (DuplicateRowError).
class cPartnerInfo
{
public:
    enum Filter { All = 0, Pemungut = 1, BukanPemungut = 2 };

    cPartnerInfo();
    explicit cPartnerInfo(QSqlDatabase db);

    // The eight columns in table order.
    static const QStringList &columns();
    // "000000000000000", or nine zeros followed by a tax-office code other than
    // "000" and three more digits; exactly 15 digits.
    static bool isNilNpwp(const QString &npwp);
    // Trimmed, every line break (CR LF, CR or LF) turned into one space.
    static QString oneLine(const QString &text);

    // The register's list: the rows of a kind (or all), by NPWP then name.
    std::vector<Partner> list(Filter filter);
    // The export's snapshot: every row by kind, then NPWP.
    std::vector<Partner> listForExport();
    // The picker: every row, or those whose name (or NPWP) holds the text
    // anywhere, the text matched literally and without letter case.
    std::vector<Partner> pickerList();
    std::vector<Partner> search(bool byName, const QString &text);

    int count();
    // The register's page: the rows of a kind (or all) by NPWP then name, from
    // offset, at most limit of them; and how many rows the kind has.
    std::vector<Partner> page(Filter filter, int offset, int limit);
    int count(Filter filter);
    // The picker's rows by their row numbers, for a grid that reads only what it
    // shows: the row numbers of every row or of a search, in table order, and the
    // rows whose numbers lie between first and last.
    std::vector<qint64> rowNumbers();
    std::vector<qint64> searchRowNumbers(bool byName, const QString &text);
    std::vector<std::pair<qint64, Partner>> rowsBetween(qint64 first, qint64 last);
    // The rows of the given numbers (at most a few hundred), in row-number order.
    std::vector<std::pair<qint64, Partner>> rowsNumbered(const std::vector<qint64> &ids);
    bool hasNpwp(const QString &npwp);
    bool hasNil(const QString &npwp, const QString &nama, const QString &alamat);
    // Whether a row with this identity exists: by NPWP for a real one, by NPWP,
    // name and address for a nil one.
    bool isRegistered(const QString &npwp, const QString &nama, const QString &alamat);
    // The first row of an NPWP (the lookup of the NPWP checks).
    std::optional<Partner> find(const QString &npwp);

    // Adds a row; a repeated identity throws DuplicateRowError.
    void insert(const Partner &p);
    // The register's change: the row found by the loaded identity (NPWP, name and
    // address) takes the new values; when no row has that identity any more the
    // values are added as a new row.
    void update(const QString &npwp, const QString &nama, const QString &alamat, const Partner &p);
    // The register's delete of a listed row: by NPWP, and for a nil NPWP also by
    // name and address; the first row found goes. Returns the rows deleted (0 or 1).
    int remove(const QString &npwp, const QString &nama, const QString &alamat);

    QSqlDatabase database() const { return m_db; }

private:
    // `expected`: the rows there are likely to be (room made for them at once).
    std::vector<Partner> read(const QString &sql, const QVariantList &params, int expected = 0);
    QSqlDatabase m_db;
    std::shared_ptr<QSqlQuery> m_insert; // prepared once, for the import's many rows
};
