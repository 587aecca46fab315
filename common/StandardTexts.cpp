/*
 * Answers Qt's lookups of its own texts from a table built in memory, so no translation file is
 * loaded. The first install() that finds an application object hands it one translator, and from
 * then on Qt calls translate() with a context and an English text. The two are joined into one key
 * and looked up in a shared hash, which is filled on first use from the pairs here and then from
 * addDialogTexts().
 */
#include "common/StandardTexts.h"

#include "common/StandardTextsTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace {
// The texts by Qt's own context and text; a text not listed keeps Qt's.
class Texts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // The base class goes by loaded translation data, and there is none here; without this
    // override installTranslator() would take the translator for an empty one.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!context || !source)
            return QString();
        // For example, "QFileDialog" and "&Open" give the key "QFileDialog|&Open"; the ampersand
        // counts, so "Open" is a separate entry. A miss yields a null string, which makes Qt go on
        // to its other translators and then to the source text.
        return texts().value(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(source));
    }

private:
    static const QHash<QString, QString> &texts()
    {
        static const QHash<QString, QString> t = [] {
            QHash<QString, QString> h;
            const auto add = [&h](const char *context, StandardTexts::Pairs list) {
                for (const auto &[from, to] : list)
                    h.insert(QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(from),
                             QString::fromUtf8(to));
            };
            // The standard buttons of message boxes and button boxes.
            add("QPlatformTheme", {{"OK", "OK"},
                                   {"Save", "Simpan"},
                                   {"Save All", "Simpan Semua"},
                                   {"Open", "Buka"},
                                   {"&Yes", "&Ya"},
                                   {"Yes to &All", "Ya Untuk &Semua"},
                                   {"&No", "&Tidak"},
                                   {"N&o to All", "Tidak Untuk Semu&a"},
                                   {"Abort", "Hentikan"},
                                   {"Retry", "Ulangi"},
                                   {"Ignore", "Abaikan"},
                                   {"Close", "Tutup"},
                                   {"Cancel", "Batal"},
                                   {"Discard", "Buang"},
                                   {"Apply", "Terapkan"},
                                   {"Reset", "Atur Ulang"},
                                   {"Restore Defaults", "Kembalikan Semula"}});
            // The same where the desktop's theme draws them.
            add("QGnomeTheme", {{"&OK", "&OK"},
                                {"&Save", "&Simpan"},
                                {"&Cancel", "&Batal"},
                                {"&Close", "&Tutup"},
                                {"Close without Saving", "Tutup Tanpa Menyimpan"}});
            // The file dialog's buttons.
            add("QFileDialog", {{"&Open", "&Buka"},
                                {"&Save", "&Simpan"},
                                {"&Choose", "&Pilih"},
                                {"Open", "Buka"},
                                {"Save", "Simpan"}});
            // The print dialog's buttons.
            add("QPrintDialog", {{"&Print", "&Cetak"},
                                 {"Print", "Cetak"},
                                 {"&Options >>", "&Pilihan >>"},
                                 {"&Options <<", "&Pilihan <<"}});
            add("QPrintWidget", {{"P&roperties", "P&roperti"}, {"Properties", "Properti"}});
            // Comes last, so a pair that repeats a context and text from above replaces the entry
            // made there.
            StandardTexts::addDialogTexts(add);
            return h;
        }();
        return t;
    }
};
} // namespace

void StandardTexts::install()
{
    static bool installed = false;
    // Without an application object the flag stays false, so a later call can still install.
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QCoreApplication::installTranslator(new Texts(QCoreApplication::instance()));
}
