#include "common/ProgressService.h"

#include "library/core/LongRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <limits>

namespace {
std::function<void(QProgressDialog &)> &watcher()
{
    static std::function<void(QProgressDialog &)> w;
    return w;
}

class DialogReporter : public LongRun::Reporter
{
public:
    explicit DialogReporter(const QString &label)
        : m_dialog(label, QStringLiteral("&Batal"), 0, 0, QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(QStringLiteral("Proses"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        // The dialog shows itself only at a step of the run, never from a
        // timer: while the run waits on another dialog (the printer's), it
        // stays hidden.
        m_dialog.setMinimumDuration(std::numeric_limits<int>::max());
        m_dialog.reset();
        m_started.start();
    }

    bool show(int done, int total) override
    {
        if (total != m_dialog.maximum())
            m_dialog.setMaximum(total);
        m_dialog.setValue(total > 0 ? std::min(done, total) : 0);
        // Work of a moment shows nothing; a run that lasts shows its dialog.
        if (!m_dialog.isVisible() && !m_dialog.wasCanceled() && (watcher() || m_started.elapsed() >= ShowAfterMs))
            m_dialog.show();
        if (watcher())
            watcher()(m_dialog);
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    static constexpr int ShowAfterMs = 800;
    QProgressDialog m_dialog;
    QElapsedTimer m_started;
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
