// The tabbed control names the tab left each time another comes to the
// front, also after tabs were added before it; a tab removed while in front
// is no tab left.
#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/TabControl.h"

#include <QTabBar>

class TabControlTest : public QObject
{
    Q_OBJECT
private slots:
    void reportsTheTabLeft()
    {
        TabControl tabs;
        for (const char *caption : {"A", "B", "C"})
            tabs.addTab(new QWidget, QString::fromLatin1(caption));
        tabs.resize(400, 300);
        QStringList seen;
        connect(&tabs, &TabControl::tabLeft, &tabs,
                [&](int left, int shown) { seen << QStringLiteral("%1>%2").arg(left).arg(shown); });
        Drive::show(&tabs);
        const auto clickTab = [&](int i) { Drive::click(tabs.tabBar(), tabs.tabBar()->tabRect(i).center()); };
        clickTab(2);
        clickTab(2); // already in front: nothing left
        Drive::key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs.currentIndex(), 0);
        tabs.insertTab(0, new QWidget, QStringLiteral("D")); // "A" now second, still in front
        clickTab(3);
        QWidget *c = tabs.currentWidget();
        tabs.removeTab(3);
        delete c;
        QCOMPARE(seen, (QStringList{"0>2", "2>0", "1>3"}));
    }
};

ZZ_TEST(TabControlTest)
#include "tabcontrol_test.moc"
