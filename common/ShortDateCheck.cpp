/*
 * Accepts one short-date pattern and, for another, tells the person first and then opens the
 * regional setting.
 */
#include "common/ShortDateCheck.h"

#include "common/Formats.h"
#include "common/MsgBox.h"

#include <exception>

ShortDateCheck::Result ShortDateCheck::run()
{
    QString format;
    try {
        format = RegionalSettings::shortDateFormat();
    } catch (const std::exception &) {
        return Result::Unreadable;
    }
    if (format.isEmpty())
        return Result::Unreadable;
    if (format.toUpper() == QLatin1String("DD/MM/YYYY"))
        return Result::Fits;
    ShowInfo(QStringLiteral(
        "Format Tanggal Pada Sistem Komputer Tidak Sesuai, Silahkan Ubah Dahulu Ke Format 'DD/MM/YYYY'"));
    // A failure to open the setting is swallowed, and the caller still gets Mismatch.
    try {
        RegionalSettings::open();
    } catch (const std::exception &) {
    }
    return Result::Mismatch;
}
