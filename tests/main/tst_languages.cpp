// The window in Czech, Slovak and English: every caption in the language
// chosen and inside its fixed place, and a switch while the program runs
// that changes what is shown and nothing else.

#include "support/test_main.h"
#include "classroom/keys_window.h"
#include "language/language.h"
#include "predict/question_panel.h"
#include "support/form_fixture.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// Delivers the posted events straight after the change, so that updates the widgets queued are
// done before the caller looks. With useLanguage() alone, a check on the next line could still
// meet the old captions.
void switchTo(Language language)
{
    useLanguage(language);
    QCoreApplication::sendPostedEvents();
}

// What one step of the computation shows, without the pixels.
struct Shown
{
    // Equality goes field by field, so only what a change of language must leave alone belongs
    // here. A translated caption in this struct would make the same step look different after a
    // switch.
    AnimatedComputation::State state;
    int block = 0;
    int line = 0;
    QStringList balls;
    QString result;
    bool operator==(const Shown &) const = default;
};

// Takes whatever step is on display at the moment, so for an earlier step the caller first moves
// there with lesson.goTo(). Balls 1 to 10 are the numbers and ball 11 the maximum.
Shown shownBy(FormFixture &fx)
{
    Shown s;
    s.state = fx.form->computation.state();
    s.block = fx.litBlock();
    s.line = fx.litLine();
    for (int ball = 1; ball <= 11; ++ball)
        s.balls << fx.ballText(ball);
    s.result = fx.form->Edit1->text();
    return s;
}

// Compares the text as displayed, so the item has to be named in the language the menu uses for
// it. Returns null when nothing matches, which the menu test below uses to look without choosing.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup() after each test function and each data row, failed ones included.
    // The language outlives the form, so without this a test that stopped halfway would hand its
    // language to the next one.
    void cleanup() { switchTo(Language::Czech); }

    void captionsInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("fast");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("title");
        QTest::newRow("cs") << Language::Czech
                            << QStringList{"Tvorba algoritmu", "Program v Delphi", "Animovaný výpočet"} << "Krok dál"
                            << "Rychlá animace"
                            << "Počet čísel"
                            << "Vypočtená hodnota maxima"
                            << "Algoritmus hledání maxima";
        QTest::newRow("sk") << Language::Slovak
                            << QStringList{"Tvorba algoritmu", "Program v Delphi", "Animovaný výpočet"} << "Ďalší krok"
                            << "Rýchle kroky"
                            << "Počet čísel"
                            << "Vypočítaná hodnota maxima"
                            << "Algoritmus hľadania maxima";
        QTest::newRow("en") << Language::English
                            << QStringList{"Algorithm design", "Delphi program", "Animated run"} << "Next step"
                            << "Fast animation"
                            << "Count"
                            << "Computed maximum"
                            << "Finding the Maximum";
    }
    void captionsInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, starts);
        QFETCH(QString, step);
        QFETCH(QString, fast);
        QFETCH(QString, count);
        QFETCH(QString, result);
        QFETCH(QString, title);
        // Made in Czech and switched, and made in the language: the same.
        for (bool madeInIt : {false, true}) {
            // In the first turn the form is made in Czech and the switch after it has to replace
            // the captions. In the second the language is set before the form exists, so the
            // captions must come out right from the constructor on.
            if (madeInIt)
                switchTo(language);
            FormFixture fx;
            TForm1 &f = *fx.form;
            switchTo(language);
            QCOMPARE((QStringList{f.Button1->text(), f.Button2->text(), f.Button3->text()}), starts);
            for (QPushButton *b : {f.Button4, f.Button5, f.Button6})
                QCOMPARE(b->text(), step);
            QCOMPARE(f.CheckBox1->text(), fast);
            QCOMPARE(f.Label1->text(), count);
            QCOMPARE(f.Label3->text(), result);
            // The edit box and the track bar carry no caption themselves, so their accessible
            // names have to repeat the words of the labels beside them and follow the same switch.
            QCOMPARE(f.Edit1->accessibleName(), result);
            QCOMPARE(f.TrackBar1->accessibleName(), count);
            QCOMPARE(f.windowTitle(), title);
            switchTo(Language::Czech);
        }
    }

    // The English credit line names the program as the title does.
    void creditLineNamesTheProgramAsTheTitle()
    {
        FormFixture fx;
        switchTo(Language::English);
        QCOMPARE(CreditTicker::creditText().trimmed(), fx.form->windowTitle());
    }

    void captionsFitTheirPlaces_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Task>("task");
        // Crosses all languages with all tasks, so one added to kLanguages or kTasks is measured
        // here without a change to this test.
        for (Language language : kLanguages)
            for (Task task : kTasks)
                QTest::addRow("%s, %s", qPrintable(languageKey(language)), taskKey(task).toLatin1().constData())
                    << language << task;
    }
    void captionsFitTheirPlaces()
    {
        QFETCH(Language, language);
        QFETCH(Task, task);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // The task is set before the language, so the captions measured are the ones left after
        // both changes.
        f.setTask(task);
        switchTo(language);
        const QFontMetrics fm(f.font());
        for (QPushButton *b : {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5, f.Button6}) {
            // Inside the frame the style draws; Qt would cut the caption, not shrink it.
            QStyleOptionButton option;
            // initFrom() fills in only what widgets have in common, such as the rectangle and the
            // state. The caption is a button's own matter and is set by hand.
            option.initFrom(b);
            option.text = b->text();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            QVERIFY2(fm.horizontalAdvance(b->text()) <= room.width(), qPrintable(b->text()));
        }
        QStyleOptionButton box;
        box.initFrom(f.CheckBox1);
        // The square and the gap after it are taken off the width of the check box, which leaves
        // the room for its caption. The comparison below lets the text run over by one pixel.
        const int indicator = f.CheckBox1->style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, f.CheckBox1)
            + f.CheckBox1->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &box, f.CheckBox1);
        QVERIFY2(fm.horizontalAdvance(f.CheckBox1->text()) <= f.CheckBox1->width() - indicator + 1,
                 qPrintable(f.CheckBox1->text()));
        // "Počet" over "čísel", clear of the ball column.
        for (const QString &word : f.Label1->text().split(QLatin1Char(' ')))
            QVERIFY2(fm.horizontalAdvance(word) <= 33, qPrintable(word));
        // The result's name on one line, up to the notes box.
        QVERIFY2(fm.horizontalAdvance(f.Label3->text()) <= f.Memo1->x() - f.Label3->x(), qPrintable(f.Label3->text()));
        // Over the kept ball: two lines, each inside the label's 50 pixels.
        const QFontMetrics fm4(f.Label4->font());
        // Two blanks in a row mark the line break in this caption, so a translation must contain
        // them exactly once. With a single blank the split gives one piece and the count fails.
        const QStringList lines = f.Label4->text().split(QStringLiteral("  "));
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QVERIFY2(fm4.horizontalAdvance(line) <= f.Label4->width(), qPrintable(line));
    }

    void switchWhileComputing()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        // Presentation 2 is the computation. After 14 steps there is enough history to go back
        // into and to compare step by step.
        fx.startAndStep(2, 14);
        const int size = f.lesson.history().size();
        const int position = f.lesson.history().position();
        // Positions count from 0, so the newest of size steps is size - 1. The computation has to
        // stand at its end here for the offsets below to hold.
        QCOMPARE(position, size - 1);
        std::vector<Shown> before;
        for (int k = 0; k < size; ++k) {
            // goTo() shows a recorded step again without computing a new one, so this walk
            // collects what each step looked like in Czech.
            f.lesson.goTo(k);
            before.push_back(shownBy(fx));
        }
        // The switch is made three steps before the end. A redraw that took the newest step and
        // not the one on display would be caught by the comparison with before[position - 3].
        f.lesson.goTo(position - 3);
        // The sentences are copied now because the trace itself is retold in the new language
        // after the switch.
        const QStringList czechTrace = [&] {
            QStringList s;
            for (const TraceRow &row : f.lesson.trace())
                s << row.sentence;
            return s;
        }();
        const QImage czechImage = f.Image1->picture();
        const bool paused = f.lesson.paused();

        switchTo(Language::Slovak);
        QCOMPARE(f.lesson.history().size(), size);
        QCOMPARE(f.lesson.history().position(), position - 3);
        QCOMPARE(f.lesson.paused(), paused);
        QCOMPARE(shownBy(fx), before[size_t(position - 3)]);
        QCOMPARE(f.Button4->text(), QStringLiteral("Ďalší krok"));
        // The chart's words are drawn again; the lit block stays.
        QVERIFY(f.Image1->picture() != czechImage);
        // The sizes must match before the loop below uses one index for both lists.
        QCOMPARE(int(f.lesson.trace().size()), int(czechTrace.size()));
        // A sentence may read the same in Czech and Slovak, so only half of them have to differ.
        // The division rounds down: of 9 sentences at least 4.
        int retold = 0;
        for (int k = 0; k < int(czechTrace.size()); ++k)
            retold += f.lesson.trace()[size_t(k)].sentence != czechTrace[k];
        QVERIFY2(retold >= int(czechTrace.size()) / 2, qPrintable(QString::number(retold)));
        // Back and forward through every step: what each showed, now in Slovak.
        for (int k = 0; k < size; ++k) {
            f.lesson.goTo(k);
            const Shown now = shownBy(fx);
            QVERIFY2(now == before[size_t(k)], qPrintable(QStringLiteral("step %1: block %2/%3 line %4/%5 balls %6/%7 state %8")
                .arg(k).arg(now.block).arg(before[size_t(k)].block).arg(now.line).arg(before[size_t(k)].line)
                .arg(now.balls.join(','), before[size_t(k)].balls.join(',')).arg(now.state == before[size_t(k)].state)));
        }
        // And the computation goes on from where it was.
        f.Button4->click();
        // The loop above ended on the newest step, so the click had no recorded step left to show
        // and had to compute one, which makes the history one longer.
        QCOMPARE(f.lesson.history().size(), size + 1);
    }

    // The computation paused, by P or by a step back, and the language
    // changed: it stays paused, its timer off, and a minute later shows the
    // same step; P then lets it go on by its timer.
    void switchWhilePaused_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("pauseKey");
        // The first member of each pair is deduced as const char *, which is what %s in addRow()
        // needs.
        for (const auto &[key, language] : {std::pair{"sk", Language::Slovak}, std::pair{"en", Language::English}}) {
            QTest::addRow("%s, P", key) << language << int(Qt::Key_P);
            QTest::addRow("%s, a step back", key) << language << int(Qt::Key_PageUp);
        }
    }
    void switchWhilePaused()
    {
        QFETCH(Language, language);
        QFETCH(int, pauseKey);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        QTest::keyClick(&f, Qt::Key_3);
        // The fixture's clock is moved by hand, so a minute passes without waiting. Three steps
        // are required afterwards so that PageUp has one to go back to.
        fx.time.advanceBy(60000); // the timer's first steps
        QVERIFY(f.lesson.history().size() >= 3);
        // P pauses where the computation stands, while PageUp goes back one step and pauses there.
        // The position is therefore read only after the key.
        QTest::keyClick(&f, Qt::Key(pauseKey));
        QVERIFY(f.lesson.paused());
        QVERIFY(!f.Timer3->enabled());
        const int size = f.lesson.history().size();
        const int position = f.lesson.history().position();
        const Shown shown = shownBy(fx);

        switchTo(language);
        QVERIFY(f.lesson.paused());
        // The lesson and the key context both report the pause, and after a switch they must still
        // agree.
        QVERIFY(f.classroom().keyContext().paused);
        QVERIFY(!f.Timer3->enabled());
        // A timer started again by the switch would take steps during this minute and change the
        // size or the position.
        fx.time.advanceBy(60000);
        QCOMPARE(f.lesson.history().size(), size);
        QCOMPARE(f.lesson.history().position(), position);
        QCOMPARE(shownBy(fx), shown);
        QVERIFY(f.lesson.paused());

        // The same key pauses and resumes, so this press also shows that the switch did not flip
        // the pause: had it done so, P would now stop the computation.
        QTest::keyClick(&f, Qt::Key_P);
        QVERIFY(!f.lesson.paused());
        QVERIFY(f.Timer3->enabled());
        fx.time.advanceBy(60000);
        // How far a minute takes the computation depends on the timer's interval, so only some
        // progress is asked for.
        QVERIFY(f.lesson.history().position() > position);
    }

    // Each presentation switched to Slovak or English and back: the chart in
    // that language, the same step lit, and back in Czech the very picture
    // it showed ("ne" where "nie" was, nothing of "nie" left).
    void switchAndBack_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("presentation");
        QTest::addColumn<int>("steps");
        for (const auto &[key, language] : {std::pair{"en", Language::English}, std::pair{"sk", Language::Slovak}}) {
            // The numbers are the presentation (0 construction, 1 walkthrough, 2 computation) and
            // the steps to take before switching.
            QTest::addRow("the construction, %s", key) << language << 0 << 6;
            QTest::addRow("the walkthrough, %s", key) << language << 1 << 7;
            QTest::addRow("the computation, %s", key) << language << 2 << 9;
        }
    }
    void switchAndBack()
    {
        QFETCH(Language, language);
        QFETCH(int, presentation);
        QFETCH(int, steps);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        fx.startAndStep(presentation, steps);
        const QImage czech = f.Image1->picture();
        const int block = fx.litBlock();
        const int line = fx.litLine();
        const QString notes = f.Memo1->toPlainText();

        switchTo(language);
        // The chart must really have changed here; otherwise finding the Czech picture again at
        // the end would prove nothing.
        QVERIFY(f.Image1->picture() != czech);
        QCOMPARE(fx.litBlock(), block);
        QCOMPARE(fx.litLine(), line);
        // Taking n steps leaves n entries in the history, so 9 steps give size 9 and position 8.
        // The switch must not add an entry, though it draws the step again.
        QCOMPARE(f.lesson.history().size(), steps);

        switchTo(Language::Czech);
        QVERIFY(f.Image1->picture() == czech);
        QCOMPARE(f.Memo1->toPlainText(), notes);
        QCOMPARE(f.lesson.history().position(), steps - 1);
    }

    // A prediction question open when the language changes: asked again in
    // the new language, still waiting, and answered as before.
    void switchWhileAQuestionWaits()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        // Predictions are turned on before the computation starts, so that its steps can stop at a
        // question.
        QTest::keyClick(&f, Qt::Key_Q);
        QTest::keyClick(&f, Qt::Key_3);
        // Presses PageDown until a question is open. The limit of 40 makes a question that never
        // comes fail the comparison below and not loop forever.
        for (int k = 0; k < 40 && f.prediction().phase() != Prediction::Phase::Asking; ++k)
            QTest::keyClick(&f, Qt::Key_PageDown);
        QCOMPARE(f.prediction().phase(), Prediction::Phase::Asking);
        const QString czech = f.prediction().question()->text;
        // The index of the right choice counts from 0 and is added to Key_A below: 0 is A, 1 is B,
        // 2 is C. It is read before the switch and used after it, so the choices must keep their
        // order when the question is asked again.
        const int right = f.prediction().question()->right;
        const int position = f.lesson.history().position();
        // Looks up the panel and its labels on each call, so it reads what is on display even if
        // the switch replaced the labels.
        const auto panelText = [&f] {
            QStringList texts;
            for (const QLabel *l : f.findChild<QuestionPanel *>()->findChildren<QLabel *>())
                texts << l->text();
            return texts.join(QLatin1Char('\n'));
        };
        QVERIFY(panelText().contains(czech));

        switchTo(Language::English);
        QCOMPARE(f.prediction().phase(), Prediction::Phase::Asking);
        QCOMPARE(f.lesson.history().position(), position);
        const QString english = f.prediction().question()->text;
        // Which kind of question comes first depends on the computation, so the beginnings of
        // three kinds are accepted.
        QVERIFY2(english.startsWith(QLatin1String("Is p[")) || english.startsWith(QLatin1String("Which"))
                     || english.startsWith(QLatin1String("End of loop")),
                 qPrintable(english));
        // The question object and the panel are checked separately: the text could be new in one
        // and still old in the other.
        QVERIFY(panelText().contains(english));
        QVERIFY(!panelText().contains(czech));
        QTest::keyClick(&f, Qt::Key(Qt::Key_A + right));
        QCOMPARE(f.prediction().phase(), Prediction::Phase::Answered);
        QVERIFY2(f.prediction().feedback().startsWith(QLatin1String("Correct.")), qPrintable(f.prediction().feedback()));
    }

    // What a screen reader hears of each presentation's third step.
    void announcedInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("presentation");
        QTest::addColumn<QString>("heard");
        // The computation's steps say what they did as well.
        const QStringList cs{"Tvorba algoritmu, krok 3.", "Program v Delphi, krok 3.", "Animovaný výpočet, krok 3: "};
        // The Slovak openings equal the Czech ones, so startsWith() cannot tell these two
        // languages apart. For the computation, the comparison of the sentence after the opening
        // does.
        const QStringList sk{"Tvorba algoritmu, krok 3.", "Program v Delphi, krok 3.", "Animovaný výpočet, krok 3: "};
        const QStringList en{"Algorithm design, step 3.", "Delphi program, step 3.", "Animated run, step 3: "};
        for (int p = 0; p < 3; ++p) {
            QTest::addRow("cs %d", p) << Language::Czech << p << cs[p];
            QTest::addRow("sk %d", p) << Language::Slovak << p << sk[p];
            QTest::addRow("en %d", p) << Language::English << p << en[p];
        }
    }
    void announcedInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(int, presentation);
        QFETCH(QString, heard);
        // Each call makes its own form after the language is set and runs the same numbers to the
        // third step, so the two announcements differ by language alone.
        const auto announced = [presentation](Language in) {
            switchTo(in);
            FormFixture fx;
            fx.form->useOwnNumbers({5, 3, 9});
            fx.startAndStep(presentation, 3);
            return fx.announced();
        };
        const QString czech = announced(Language::Czech);
        const QString said = announced(language);
        QVERIFY2(said.startsWith(heard), qPrintable(said));
        // The step's own sentence is the language's too.
        if (language != Language::Czech && heard.endsWith(QLatin1String(": ")))
            QVERIFY2(said.mid(heard.size()) != czech.mid(heard.size()), qPrintable(said));
    }

    void menuChoosesTheLanguage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("menuTitle");
        QTest::newRow("Slovenčina") << "Slovenčina" << Language::Slovak << "Jazyk";
        QTest::newRow("English") << "English" << Language::English << "Language";
        QTest::newRow("Čeština") << "Čeština" << Language::Czech << "Jazyk";
    }
    void menuChoosesTheLanguage()
    {
        QFETCH(QString, item);
        QFETCH(Language, language);
        QFETCH(QString, menuTitle);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // Tests start in Czech, so for the Czech row the window is first moved to English;
        // choosing the language already in use would change nothing.
        if (language == Language::Czech)
            switchTo(Language::English);
        // Opens the context menu, notes the title of the language submenu and its checked items,
        // and only then triggers the item asked for. What it reports is therefore the state before
        // the choice. An empty name matches no item, so such a call only looks.
        const auto choose = [&](const QString &languageItem, QString *title, QStringList *checked) {
            // Queued before the menu is requested, because the menu must already be the active
            // popup when this runs. The item's name is copied, but title and checked are reached
            // by reference, so this has to run before choose() returns.
            QTimer::singleShot(0, [&, languageItem] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                // The language submenu is expected as the last entry of the context menu; an entry
                // added after it would fail the check for a submenu.
                QAction *languages = menu->actions().constLast();
                QVERIFY(languages->menu());
                *title = languages->text();
                for (QAction *a : languages->menu()->actions())
                    if (a->isChecked())
                        *checked << a->text();
                if (QAction *a = actionNamed(languages->menu(), languageItem))
                    a->trigger();
                menu->close();
            });
            const QPoint at(700, 540);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.mapToGlobal(at));
            QApplication::sendEvent(&f, &event);
            QCoreApplication::sendPostedEvents();
        };
        QString title;
        QStringList checked;
        choose(item, &title, &checked);
        QCOMPARE(currentLanguage(), language);
        // The expected caption is looked up through the translation now in force, so the table
        // needs no column for it.
        QCOMPARE(f.Button4->text(), QCoreApplication::translate("WindowStage", "Krok dál"));
        // The menu then names itself in the new language, its language checked.
        choose({}, &title, &checked);
        QCOMPARE(title, menuTitle);
        // The list grows over both calls: first the language checked before the choice, then the
        // new one, hence last(). The title is overwritten by the second call.
        QCOMPARE(checked.last(), item);
    }

    void keysWindowFollows()
    {
        FormFixture fx;
        QTest::keyClick(fx.form.get(), Qt::Key_F1);
        auto *keys = fx.form->findChild<KeysWindow *>();
        QVERIFY(keys);
        // The pointer is taken before the switch and used after it, so the open window has to
        // refill this table and must not make a new one.
        auto *table = keys->findChild<QTableWidget *>();
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("další krok (jako „Krok dál“)"));
        switchTo(Language::English);
        QCOMPARE(keys->windowTitle(), QStringLiteral("Keys"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("What it does"));
        // Column 0 holds the names of the keys and column 1 what they do; both must be translated,
        // as must the header and the button.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("PageDown, Right arrow"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("next step (like the “Next step” button)"));
        QCOMPARE(keys->guideButton()->text(), QStringLiteral("Guide"));
    }
};

HM_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
