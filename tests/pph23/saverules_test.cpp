// What each certificate form of the family refuses, its record, its window
// (typed into and saved) and the import refuse in the window's words.
#include "tests/support/SaveRules.h"
#include "tests/support/TestRegistry.h"

#include "pph23/Register.h"

class Pph23SaveRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph23Windows(); } // again: a test before may have taken some away
    void refusedAlike_data() { SaveRules::addRows(23); }
    void refusedAlike() { SaveRules::check(23); }
};

ZZ_TEST(Pph23SaveRulesTest)
#include "saverules_test.moc"
