#pragma once
#include "common/MsgBox.h"

#include <functional>

// The question before a save, "Apakah Data … Akan Disimpan ?" (Ya, Tidak,
// Batal; "KONFIRMASI"), and its Ya: `store` runs, and once it has stored,
// "Data Berhasil Disimpan" says so. Gives the answer; Cancel also for a Ya
// whose store stored nothing (it has shown why).
MsgResult askToSave(const QString &question, const std::function<bool()> &store);
