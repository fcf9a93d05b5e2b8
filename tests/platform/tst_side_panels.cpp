#include "support/test_main.h"
#include "change/change_panel.h"
#include "construct/chart_fill_panel.h"
#include "construct/puzzle_view.h"
#include "faults/fault_panel.h"
#include "language/language.h"
#include "results/name_prompt.h"
#include "support/form_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// The panels that take the notes box's place are as narrow as it is, and
// their buttons and bold titles have a fixed room: in every language each
// of their texts is drawn whole, and the panel keeps the notes box's width.
class TestSidePanels : public QObject
{
    Q_OBJECT

    enum Panel { Change, Fault, Puzzle, ChartFill, Name };

    static std::unique_ptr<QFrame> makePanel(Panel panel, QWidget *window)
    {
        switch (panel) {
        case Change: return std::make_unique<ChangePanel>(window);
        case Fault: return std::make_unique<FaultPanel>(window);
        case Puzzle: return std::make_unique<PuzzlePanel>(window);
        case ChartFill: {
            auto fill = std::make_unique<ChartFillPanel>(window);
            fill->showPuzzle(ChartPuzzle(Task::Maximum, 5));
            return fill;
        }
        case Name: return std::make_unique<NamePrompt>(window, QStringLiteral("Jan Novák"));
        }
        return nullptr;
    }

    static QLabel *titleOf(Panel panel, QFrame *frame)
    {
        switch (panel) {
        case Change: return static_cast<ChangePanel *>(frame)->titleLabel();
        case Fault: return static_cast<FaultPanel *>(frame)->titleLabel();
        case Puzzle: return static_cast<PuzzlePanel *>(frame)->titleLabel();
        case ChartFill: return static_cast<ChartFillPanel *>(frame)->titleLabel();
        case Name: return static_cast<NamePrompt *>(frame)->titleLabel();
        }
        return nullptr;
    }

    // The room the style leaves a button's text: its rectangle without the
    // frame, the margins and any padding of its style sheet.
    static int textRoom(const QPushButton *button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }

private slots:
    // Czech as the program speaks it, with its catalogue's plural forms.
    void initTestCase() { useLanguage(Language::Czech); }
    void cleanup() { useLanguage(Language::Czech); }

    void textsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("title");
        const struct
        {
            const char *name;
            Panel panel;
            const char *titles[3]; // cs, sk, en
        } panels[] = {
            {"Změnit program", Change, {"Změnit program", "Zmeniť program", "Change program"}},
            {"Najdi chybu", Fault, {"Najdi chybu", "Nájdi chybu", "Find the bug"}},
            {"Slož program", Puzzle, {"Slož program", "Zostav program", "Build the program"}},
            {"Doplň diagram", ChartFill, {"Doplň diagram", "Doplň diagram", "Fill in the flowchart"}},
            {"Jméno a příjmení", Name, {"Jméno a příjmení", "Meno a priezvisko", "Full name"}},
        };
        for (Language language : kLanguages)
            for (const auto &p : panels)
                QTest::addRow("%s, %s", qPrintable(languageKey(language)), p.name)
                    << int(language) << int(p.panel) << QString::fromUtf8(p.titles[int(language)]);
    }
    void textsFit()
    {
        QFETCH(int, language);
        QFETCH(int, panel);
        QFETCH(QString, title);
        useLanguage(Language(language));
        QCoreApplication::sendPostedEvents();
        FormFixture fx;
        TForm1 &f = *fx.form;
        const std::unique_ptr<QFrame> frame = makePanel(Panel(panel), &f);
        frame->setGeometry(f.Memo1->geometry());
        frame->show();
        QCoreApplication::sendPostedEvents();

        QLabel *heading = titleOf(Panel(panel), frame.get());
        QCOMPARE(heading->text(), title);
        QVERIFY(heading->font().bold());
        QVERIFY2(heading->fontMetrics().horizontalAdvance(title) <= heading->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                .arg(title)
                                .arg(heading->fontMetrics().horizontalAdvance(title))
                                .arg(heading->contentsRect().width())));
        const QList<QPushButton *> buttons = frame->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (const QPushButton *button : buttons) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            const int room = textRoom(button);
            QVERIFY2(needed <= room,
                     qPrintable(QStringLiteral("%1: %2 px for %3 px").arg(button->text()).arg(needed).arg(room)));
        }
        // A text too wide for its room would have widened the panel over
        // the picture beside the notes box.
        QCOMPARE(frame->geometry(), f.Memo1->geometry());
    }
};

HM_TEST_MAIN(TestSidePanels)
#include "tst_side_panels.moc"
