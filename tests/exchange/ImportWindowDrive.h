#pragma once
// An import window shown over the import fixture and driven as a person drives
// it: the family option clicked, the period chosen by keys, files picked in the
// file dialog, the buttons clicked.
#include "tests/exchange/ImportDb.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"

#include "common/ImportRowsModel.h"
#include "common/Services.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace ImportWindowDrive {
// A family option clicked on its round box, as a person aims.
inline void pick(QWidget *w, int option)
{
    QWidget *o = Drive::find(w, QStringLiteral("optPasal(%1)").arg(option));
    Drive::click(o, QPoint(8, o->height() / 2));
}

template <class W> struct Window
{
    TestDb db;
    FakeHost host;
    QTemporaryDir dir;
    FileDialogScript files;
    QPointer<W> w;

    // The fixture stored; the window opens once the test has set the rest.
    explicit Window(QString filePrefix) : m_prefix(std::move(filePrefix)) { ImportDb::all(); }
    ~Window()
    {
        if (w)
            w->closeWindow();
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    void open()
    {
        w = new W;
        w->showChild();
        Drive::show(w);
    }
    // 05/2007 of the family at `option`, Enter moving on from box to box.
    void choosePeriod(int option = 0)
    {
        pick(w, option);
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmbMsPajak"));
        auto *month = Drive::find<QComboBox>(w, "cmbMsPajak");
        while (month->currentIndex() > 4)
            Drive::key(Qt::Key_Up);
        while (month->currentIndex() < 4)
            Drive::key(Qt::Key_Down);
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("DtThPajak"));
        auto *year = Drive::find<QDateEdit>(w, "DtThPajak");
        while (year->date().year() > 2007)
            Drive::key(Qt::Key_Down);
        Drive::enter();
    }
    QString file(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("%1%2.csv").arg(m_prefix).arg(++m_files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    void choose(const QString &path)
    {
        files.answer(path);
        Drive::click(Drive::find(w, "cmdBrowse"));
    }
    void load() { Drive::click(Drive::find(w, "cmdLoad")); }
    void insert() { Drive::click(Drive::find(w, "cmdInsert")); }
    bool on(const char *button) const { return Drive::find<QPushButton>(w, button)->isEnabled(); }
    // Browse, load and insert: "1" for a button that is on.
    QString buttons() const
    {
        return QStringLiteral("%1%2%3").arg(on("cmdBrowse")).arg(on("cmdLoad")).arg(on("cmdInsert"));
    }
    int valid() const { return w->validModel()->rowCount(); }
    int refused() const { return w->errorModel()->rowCount(); }
    QString fileName() const { return Drive::find<QLineEdit>(w, "txtFileName")->text(); }

private:
    QString m_prefix;
    int m_files = 0;
};
} // namespace ImportWindowDrive
