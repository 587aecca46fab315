// What each certificate form of the family refuses, its record, its window
// (typed into and saved) and the import refuse in the window's words.
#include "tests/support/SaveRules.h"
#include "tests/support/TestRegistry.h"

#include "pph4/Register.h"

class Pph4SaveRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph4Windows(); } // again: a test before may have taken some away
    void refusedAlike_data() { SaveRules::addRows(4); }
    void refusedAlike() { SaveRules::check(4); }
};

ZZ_TEST(Pph4SaveRulesTest)
#include "saverules_test.moc"
