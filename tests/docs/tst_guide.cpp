/*
 * Checks that the key table printed in each teachers' guide says the same as the one the program
 * builds from keyBindings(). For each data row the test switches the language, reads that guide,
 * cuts out the text between its two marker lines and compares it, row by row, with
 * expectedTable(). Both sides go through cells(), so only the cells' text counts, not the layout.
 * The language is shared state: it must be set before expectedTable() reads the bindings, and
 * cleanup() puts it back. A mismatch prints the whole expected table, ready to paste, before the
 * test fails.
 */
#include "support/test_main.h"
#include "classroom/key_table.h"
#include "language/language.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

// The teachers' guide (docs/cs/prirucka.md, and in Slovak and English
// docs/sk/prirucka.md, docs/en/guide.md) lists the keys in a table made
// from the key table the program itself uses, in the guide's language: the
// rows of keyBindings() that have keys to show, in their order, with
// keysText and help as they are. A change to the keys or their texts must
// change the guides as well.
class TestGuide : public QObject
{
    Q_OBJECT

    // A cell as Markdown writes it: a '|' inside it escaped.
    static QString escaped(const QString &text)
    {
        // QString::replace() changes the string it is called on, so it works on a copy.
        QString s = text;
        return s.replace(QLatin1Char('|'), QLatin1String("\\|"));
    }

    static QString row(const QString &left, const QString &right)
    {
        // Both texts go into one arg() call, which fills the places in a single pass: a "%2"
        // inside the left cell stays text. The blank before each closing '|' also keeps a cell
        // that ends in a backslash from reading as an escaped '|' in cells().
        return QStringLiteral("| %1 | %2 |").arg(escaped(left), escaped(right));
    }

    // The rows made from the key table, the header first.
    static QStringList expectedTable(const QString &keyHeader, const QString &whatHeader)
    {
        QStringList lines{row(keyHeader, whatHeader), QStringLiteral("|---|---|")};
        for (const KeyBinding &b : keyBindings())
            if (!b.keysText.isEmpty())
                lines << row(b.keysText, b.help);
        return lines;
    }

    // A row's cells, unescaped; "|" at either end, blanks around each cell
    // and the dashes' count of the separator do not matter.
    static QStringList cells(const QString &line)
    {
        QString text = line.trimmed();
        // A lone "|" both starts and ends with '|', so only the size test refuses it. A refused
        // line comes back as one cell, which cannot equal the two cells of an expected row.
        if (!text.startsWith(QLatin1Char('|')) || !text.endsWith(QLatin1Char('|')) || text.size() < 2)
            return {QStringLiteral("(no table row) ") + line};
        text = text.mid(1, text.size() - 2);
        QStringList result;
        QString cell;
        for (qsizetype k = 0; k < text.size(); ++k) {
            const QChar c = text.at(k);
            // Only a backslash directly before '|' is an escape, the counterpart of escaped();
            // both characters are consumed, hence the extra ++k. Other backslashes are kept as
            // text.
            if (c == QLatin1Char('\\') && k + 1 < text.size() && text.at(k + 1) == QLatin1Char('|')) {
                cell += QLatin1Char('|');
                ++k;
            } else if (c == QLatin1Char('|')) {
                result << cell.trimmed();
                cell.clear();
            } else {
                cell += c;
            }
        }
        // The closing '|' was cut off above, so the last cell has no '|' after it and must be
        // added here.
        result << cell.trimmed();
        // Cells made only of '-' and ':' become "---", in whichever row they stand. An empty cell
        // would pass the count as well (0 == 0), so it is excluded first.
        for (QString &r : result)
            if (!r.isEmpty() && r.count(QLatin1Char('-')) + r.count(QLatin1Char(':')) == r.size())
                r = QStringLiteral("---");
        return result;
    }

private slots:
    // QtTest calls this after each data row, also when a QVERIFY has left the test early, so a
    // failing guide does not leave its language set for the next test.
    void cleanup() { useLanguage(Language::Czech); }

    void keyTableIsTheProgramsKeyTable_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("keyHeader");
        QTest::addColumn<QString>("whatHeader");
        QTest::newRow("cs") << Language::Czech << "docs/cs/prirucka.md" << "<!-- klávesy: začátek -->"
                            << "<!-- klávesy: konec -->" << "Klávesa" << "Co dělá";
        QTest::newRow("sk") << Language::Slovak << "docs/sk/prirucka.md" << "<!-- klávesy: začiatok -->"
                            << "<!-- klávesy: koniec -->" << "Kláves" << "Čo robí";
        QTest::newRow("en") << Language::English << "docs/en/guide.md" << "<!-- keys: begin -->" << "<!-- keys: end -->"
                            << "Key" << "What it does";
    }
    void keyTableIsTheProgramsKeyTable()
    {
        QFETCH(Language, language);
        QFETCH(QString, path);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, keyHeader);
        QFETCH(QString, whatHeader);
        useLanguage(language);
        const QString guidePath = QStringLiteral(HM_SOURCE_DIR "/") + path;
        const QString beginMarker = begin;
        const QString endMarker = end;
        QFile file(guidePath);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(guidePath + QStringLiteral(": ") + file.errorString()));
        // Without QIODevice::Text a file with CRLF keeps a '\r' on each line; trimmed() removes
        // it, both in the marker search and in cells().
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The marker lines, each once; blanks around them do not matter.
        const auto markerLines = [&lines](const QString &marker) {
            // All the positions are collected, not just the first, so that a marker written twice
            // is noticed as well as a missing one.
            std::vector<qsizetype> at;
            for (qsizetype k = 0; k < lines.size(); ++k)
                if (lines.at(k).trimmed() == marker)
                    at.push_back(k);
            return at;
        };
        const std::vector<qsizetype> begins = markerLines(beginMarker);
        const std::vector<qsizetype> ends = markerLines(endMarker);
        QVERIFY2(begins.size() == 1, qPrintable(path + QStringLiteral(" needs the line ") + beginMarker + " once"));
        QVERIFY2(ends.size() == 1, qPrintable(path + QStringLiteral(" needs the line ") + endMarker + " once"));
        const qsizetype first = begins.front();
        const qsizetype last = ends.front();
        QVERIFY2(last > first, qPrintable(path + QStringLiteral(": the end marker comes before the beginning")));

        QStringList shown;
        for (qsizetype k = first + 1; k < last; ++k)
            if (!lines.at(k).trimmed().isEmpty())
                shown << lines.at(k);

        const QStringList expected = expectedTable(keyHeader, whatHeader);
        // The sizes are compared first: the loop then indexes both lists by the same k without
        // running past the shorter one.
        bool same = shown.size() == expected.size();
        for (qsizetype k = 0; same && k < expected.size(); ++k)
            same = cells(shown.at(k)) == cells(expected.at(k));
        if (!same) {
            qWarning().noquote() << QStringLiteral("\nThe key table of ") + path
                    + QStringLiteral(" differs from keyBindings().\nPut this between the marker lines:\n\n")
                                        + expected.join(QLatin1Char('\n')) + QLatin1Char('\n');
            // Runs to the longer list's end, so a row missing on one side is reported as "(none)".
            // Rows are counted without the blank lines.
            for (qsizetype k = 0; k < std::max(shown.size(), expected.size()); ++k) {
                const QString have = k < shown.size() ? shown.at(k) : QStringLiteral("(none)");
                const QString want = k < expected.size() ? expected.at(k) : QStringLiteral("(none)");
                if (k >= shown.size() || k >= expected.size() || cells(have) != cells(want)) {
                    qWarning().noquote() << QStringLiteral("first difference, row %1:\n  guide: %2\n  code:  %3")
                                                .arg(k + 1)
                                                .arg(have, want);
                    break;
                }
            }
        }
        QVERIFY2(same, "the guide's key table is not the program's: see the table printed above");
    }

    // How a row is read: escaped '|' inside a cell, blanks, the separator.
    void cellsAreReadAsMarkdownWritesThem()
    {
        QCOMPARE(cells(QStringLiteral("|  a \\| b |c|")), (QStringList{QStringLiteral("a | b"), QStringLiteral("c")}));
        QCOMPARE(cells(QStringLiteral("| --- | :-: |")), (QStringList{QStringLiteral("---"), QStringLiteral("---")}));
        QCOMPARE(cells(row(QStringLiteral("A | B"), QStringLiteral("c"))), (QStringList{QStringLiteral("A | B"), QStringLiteral("c")}));
        // A help text that only got longer must still count as a difference.
        QVERIFY(cells(row(QStringLiteral("PageDown"), QStringLiteral("další krok")))
                != cells(row(QStringLiteral("PageDown"), QStringLiteral("další krok (jako „Krok dál“)"))));
    }
};

HM_TEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"
