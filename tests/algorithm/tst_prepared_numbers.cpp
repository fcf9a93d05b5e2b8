/*
 * Checks the prepared number sets against the property each kind promises, then checks that the
 * dialog offers them and puts the chosen set into its input field. holds judges a set by its
 * properties rather than by fixed values, for every kind, count and task. The dialog tests do
 * compare exact texts, so changing the prepared values breaks them.
 */
#include "support/test_main.h"
#include "classroom/own_numbers_dialog.h"
#include "algorithm/prepared_numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

// Prepared numbers that catch wrong algorithms, for every n: each kind has
// what its name says, and the dialog fills them in for the teacher to edit.
class TestPreparedNumbers : public QObject
{
    Q_OBJECT

    // For the minimum "largest" is the smallest; the order of ascending
    // and descending stays.
    static bool holds(PreparedNumbers kind, const std::vector<int> &v, Task task)
    {
        const bool smallest = task == Task::Minimum || task == Task::MinPosition;
        // Dereferencing needs a non-empty v; everyKindForEveryCount compares the size with n
        // before it calls holds.
        const int largest = smallest ? *std::min_element(v.begin(), v.end()) : *std::max_element(v.begin(), v.end());
        const auto times = std::count(v.begin(), v.end(), largest);
        switch (kind) {
        case PreparedNumbers::LargestFirst: return v.front() == largest && times == 1;
        case PreparedNumbers::LargestLast: return v.back() == largest && times == 1;
        case PreparedNumbers::AllEqual: return times == std::ssize(v);
        case PreparedNumbers::TwoEqualLargest:
            // Two numbers can only both be the largest. From three on one of the pair must be last
            // and the first number must be something else: 4, 9, 1, 9 holds, 9, 4, 1, 9 does not.
            return times == 2 && (v.size() == 2 || (v.front() != largest && v.back() == largest));
        // is_sorted lets equal neighbours pass; times == 1 rules out a tie only for the largest,
        // or for the smallest in a minimum task.
        case PreparedNumbers::Ascending: return std::is_sorted(v.begin(), v.end()) && times == 1;
        // Sorted when read from the back means descending from the front.
        case PreparedNumbers::Descending: return std::is_sorted(v.rbegin(), v.rend()) && times == 1;
        case PreparedNumbers::Mixed: {
            // Different numbers, and from three on in no order.
            std::vector<int> sorted = v;
            // Sorting a copy brings equal numbers side by side, where adjacent_find sees them; v
            // keeps its order for the test below.
            std::sort(sorted.begin(), sorted.end());
            const bool distinct = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
            // Two different numbers are in some order whichever way they stand, so the order is
            // tested from three on.
            return distinct
                && (v.size() < 3 || (!std::is_sorted(v.begin(), v.end()) && !std::is_sorted(v.rbegin(), v.rend())));
        }
        }
        return false;
    }

private slots:
    void everyKindForEveryCount_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("task");
        // The kinds are written out because kAllPreparedNumbers lacks Mixed, as the six names in
        // namesForTheMinimum show.
        for (Task task : kTasks)
            for (PreparedNumbers kind : {PreparedNumbers::LargestFirst, PreparedNumbers::LargestLast,
                                         PreparedNumbers::AllEqual, PreparedNumbers::TwoEqualLargest,
                                         PreparedNumbers::Ascending, PreparedNumbers::Descending, PreparedNumbers::Mixed})
                for (int n = 2; n <= 10; ++n)
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1: %2, n = %3").arg(taskKey(task), preparedNumbersName(kind, task)).arg(n)))
                        << int(kind) << n << int(task);
    }
    void everyKindForEveryCount()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        QFETCH(int, task);
        const std::vector<int> v = preparedNumbers(PreparedNumbers(kind), n, Task(task));
        QCOMPARE(int(v.size()), n);
        QVERIFY(std::all_of(v.begin(), v.end(), [](int x) { return x >= 0 && x <= 99; }));
        QVERIFY(holds(PreparedNumbers(kind), v, Task(task)));
    }

    void namesForTheMinimum()
    {
        QStringList names;
        for (PreparedNumbers kind : kAllPreparedNumbers)
            names << preparedNumbersName(kind, Task::Minimum);
        // Only the names that speak of the largest change for the minimum; equal, ascending and
        // descending keep theirs.
        QCOMPARE(names, (QStringList{"Nejmenší na začátku", "Nejmenší na konci", "Všechna stejná", "Dvě stejná nejmenší",
                                     "Vzestupně", "Sestupně"}));
        OwnNumbersDialog dialog({}, 3, nullptr, Task::Minimum);
        QCOMPARE(dialog.prepared()->itemText(1), QStringLiteral("Nejmenší na začátku"));
        dialog.prepared()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which QComboBox keeps for a user's choice, so
        // the test emits it itself.
        emit dialog.prepared()->activated(1);
        QCOMPARE(dialog.input()->text(), QStringLiteral("12, 37, 91"));
    }

    void theDialogFillsThemIn()
    {
        OwnNumbersDialog dialog({5, 3, 9}, 4, nullptr);
        dialog.show();
        QComboBox *list = dialog.prepared();
        QCOMPARE(list->count(), 7);
        QCOMPARE(list->itemText(2), QStringLiteral("Největší na konci"));
        list->setFocus();
        // Chosen as a teacher chooses: the list opened with the keyboard.
        QTest::keyClick(list, Qt::Key_Down);
        // The second press reaches entry 2, the largest last, and its four numbers replace the
        // field's text.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(dialog.input()->text(), QStringLiteral("37, 12, 4, 91"));
        dialog.input()->setText(dialog.input()->text() + QStringLiteral(", 95")); // still editable
        dialog.tryAccept();
        // The five numbers in the field come back, although the dialog was opened for four.
        QCOMPARE(dialog.numbers(), (std::vector<int>{37, 12, 4, 91, 95}));
    }
};

HM_TEST_MAIN(TestPreparedNumbers)
#include "tst_prepared_numbers.moc"
