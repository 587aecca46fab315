/*
 * A No or Cancel returns before the store runs, so a Yes given back means the store returned true.
 */
#include "common/SaveQuestion.h"

MsgResult askToSave(const QString &question, const std::function<bool()> &store)
{
    const MsgResult answer = MsgBox(question, MsgButtons::YesNoCancel, MsgIcon::Question, QStringLiteral("KONFIRMASI"));
    if (answer != MsgResult::Yes)
        return answer;
    if (!store())
        return MsgResult::Cancel;
    ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    return MsgResult::Yes;
}
