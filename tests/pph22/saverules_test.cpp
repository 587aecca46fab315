// What each certificate form of the family refuses, its record, its window
// (typed into and saved) and the import refuse in the window's words.
#include "tests/support/SaveRules.h"
#include "tests/support/TestRegistry.h"

#include "pph22/Register.h"

class Pph22SaveRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph22Windows(); } // again: a test before may have taken some away
    void refusedAlike_data() { SaveRules::addRows(22); }
    void refusedAlike() { SaveRules::check(22); }
};

ZZ_TEST(Pph22SaveRulesTest)
#include "saverules_test.moc"
