#include "ProgressService.h"

#include "library/LongRun.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
std::function<void(QProgressDialog &)> &watcher()
{
    static std::function<void(QProgressDialog &)> w;
    return w;
}

class DialogReporter : public LongRun::Reporter
{
public:
    explicit DialogReporter(const QString &label) : m_dialog(label, QStringLiteral("&Batal"), 0, 0, QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(QStringLiteral("Proses"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        // Work of a moment shows nothing; the dialog appears once the run
        // looks like lasting.
        m_dialog.setMinimumDuration(watcher() ? 0 : 800);
        if (watcher())
            m_dialog.show();
    }

    bool show(int done, int total) override
    {
        if (total != m_dialog.maximum())
            m_dialog.setMaximum(total);
        m_dialog.setValue(total > 0 ? std::min(done, total) : 0);
        if (watcher())
            watcher()(m_dialog);
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};
} // namespace

void installProgressService()
{
    LongRun::setReporter([](const QString &label) { return std::make_unique<DialogReporter>(label); });
}

void ProgressDialogs::setWatcher(std::function<void(QProgressDialog &)> w)
{
    watcher() = std::move(w);
}
