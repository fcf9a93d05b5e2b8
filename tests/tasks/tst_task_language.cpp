/*
 * Checks what the tasks are called in three languages, and that their keys can be read back in
 * each. A data row names a language; the test sets it with useLanguage and then compares texts
 * that are looked up in whatever language is set at that moment. The setting outlives the row, so
 * cleanup has to put it back.
 */
#include "support/test_main.h"
#include "language/language.h"
#include "tasks/task.h"

#include <QCoreApplication>
#include <QTest>

Q_DECLARE_METATYPE(Language)

// The tasks' names and result labels in Czech, Slovak and English; the
// keys stay as the command line and lesson files write them.
class TestTaskLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, a failed one too, so the next starts in Czech.
    void cleanup() { useLanguage(Language::Czech); }

    void names_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        const auto row = [](const char *name, Language language, Task task, const char *menu, const char *result) {
            // The task goes into the table as an int; names() casts it back.
            QTest::newRow(name) << language << int(task) << QString::fromUtf8(menu) << QString::fromUtf8(result);
        };
        row("cs, max", Language::Czech, Task::Maximum, "Maximum", "Vypočtená hodnota maxima");
        row("sk, max", Language::Slovak, Task::Maximum, "Maximum", "Vypočítaná hodnota maxima");
        row("en, max", Language::English, Task::Maximum, "Maximum", "Computed maximum");
        row("cs, min-index", Language::Czech, Task::MinPosition, "Pozice minima", "Vypočtená pozice minima");
        row("sk, min-index", Language::Slovak, Task::MinPosition, "Pozícia minima", "Vypočítaná pozícia minima");
        row("en, min-index", Language::English, Task::MinPosition, "Position of the minimum", "Computed min position");
    }
    void names()
    {
        QFETCH(Language, language);
        QFETCH(int, task);
        QFETCH(QString, name);
        QFETCH(QString, result);
        useLanguage(language);
        QCOMPARE(taskName(Task(task)), name);
        QCOMPARE(taskResultName(Task(task)), result);
    }

    void keys_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("keys");
        QTest::newRow("cs") << Language::Czech << QStringLiteral("\"max\", \"min\", \"index\" nebo \"min-index\"");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("\"max\", \"min\", \"index\" alebo \"min-index\"");
        QTest::newRow("en") << Language::English << QStringLiteral("\"max\", \"min\", \"index\" or \"min-index\"");
    }
    void keys()
    {
        QFETCH(Language, language);
        QFETCH(QString, keys);
        useLanguage(language);
        // The quote mark is passed in and must come back around each key; only the joining word
        // differs by language.
        QCOMPARE(taskKeysText(QStringLiteral("\"")), keys);
        for (Task t : kTasks)
            QCOMPARE(taskFromKey(taskKey(t)), t);
    }
};

// No window is made here, so a QCoreApplication is enough.
HM_TEST_GUILESS_MAIN(TestTaskLanguage)
#include "tst_task_language.moc"
