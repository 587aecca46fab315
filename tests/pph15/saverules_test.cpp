// What each certificate form of the family refuses, its record, its window
// (typed into and saved) and the import refuse in the window's words.
#include "tests/support/SaveRules.h"
#include "tests/support/TestRegistry.h"

#include "pph15/Register.h"

class Pph15SaveRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph15Windows(); } // again: a test before may have taken some away
    void refusedAlike_data() { SaveRules::addRows(15); }
    void refusedAlike() { SaveRules::check(15); }
};

ZZ_TEST(Pph15SaveRulesTest)
#include "saverules_test.moc"
