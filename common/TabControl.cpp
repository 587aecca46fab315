/*
 * Remembers the page in front by pointer and looks up its current index when another page comes
 * forward.
 */
#include "common/TabControl.h"

TabControl::TabControl(QWidget *parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int shown) {
        const int left = m_shown ? indexOf(m_shown) : -1;
        m_shown = widget(shown);
        if (left >= 0 && shown >= 0 && left != shown)
            emit tabLeft(left, shown);
    });
}
