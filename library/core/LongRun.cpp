/*
 * Chains nested runs through a per-thread pointer, so that an inner run's poll asks the run around
 * it and the outermost run's reporter alone is shown and decides whether to stop.
 */
#include "library/core/LongRun.h"

namespace {
LongRun::Factory &factory()
{
    static LongRun::Factory f;
    return f;
}
thread_local LongRun *current = nullptr;
} // namespace

void LongRun::setReporter(Factory f)
{
    factory() = std::move(f);
}

LongRun::LongRun(const QString &label, int total) : m_outer(current), m_total(total)
{
    if (!m_outer && factory())
        m_reporter = factory()(label);
    current = this;
    if (m_reporter)
        m_stopped = !m_reporter->show(0, m_total);
}

LongRun::~LongRun()
{
    // Going back to the outer run relies on runs ending in the reverse order of their start, as
    // scoped objects do.
    current = m_outer;
}

void LongRun::setTotal(int total)
{
    m_total = total;
}

bool LongRun::poll()
{
    if (!m_stopped) {
        if (m_outer)
            m_stopped = !m_outer->poll();
        else if (m_reporter)
            m_stopped = !m_reporter->show(m_done, m_total);
    }
    return !m_stopped;
}

bool LongRun::step(int done)
{
    m_done = done;
    return poll();
}
