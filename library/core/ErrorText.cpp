/*
 * Picks the words for a caught exception by its dynamic type: a LibraryError brings its own, while
 * exhausted memory and everything else get fixed sentences.
 */
#include "library/core/ErrorText.h"

#include "library/core/LibraryError.h"

#include <new>

QString ErrorText::of(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const LibraryError *>(&e))
        return own->description();
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return QStringLiteral("Memori Komputer Tidak Cukup, Pekerjaan Ini Dihentikan\nTutup Program Lain, Lalu Ulangi");
    return QStringLiteral("Terjadi Kesalahan Di Dalam Program, Pekerjaan Ini Dihentikan\nSilahkan Hubungi Admin Anda");
}
