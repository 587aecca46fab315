#pragma once
#include <QString>
#include <functional>
#include <memory>

// One long piece of work whose progress the user sees and may stop (a long
// print, printing many documents, an import or export). The window layer
// installs the reporter (a progress dialog with a Cancel button); without one
// the work runs to its end unseen.
//
// A run started while another one lives is part of it: it shows nothing of its
// own and stops when the outer run is stopped.
class LongRun
{
public:
    class Reporter
    {
    public:
        virtual ~Reporter() = default;
        // `done` of `total` steps (total 0: not known yet); false once the
        // user asked to stop.
        virtual bool show(int done, int total) = 0;
    };
    using Factory = std::function<std::unique_ptr<Reporter>(const QString &label)>;
    static void setReporter(Factory factory);

    explicit LongRun(const QString &label, int total = 0);
    ~LongRun();
    LongRun(const LongRun &) = delete;
    LongRun &operator=(const LongRun &) = delete;

    void setTotal(int total);
    // Marks `done` steps; false when the work is to stop (and from then on).
    bool step(int done);
    bool stopped() const { return m_stopped; }

private:
    bool poll();

    LongRun *m_outer = nullptr;
    std::unique_ptr<Reporter> m_reporter;
    int m_done = 0;
    int m_total = 0;
    bool m_stopped = false;
};
