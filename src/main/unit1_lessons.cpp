// Lesson files: what the teacher prepared, applied to the window, and the
// window's settings saved as a lesson; what an open lesson locks.

#include "classroom/key_table.h"
#include "classroom/lesson_lock_dialog.h"
#include "lessons/lesson_file.h"
#include "main/unit1.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

void TForm1::applyLesson(const LessonSettings &s)
{
    // The old lesson's locks end here; the new ones come last.
    locked_ = {};
    // A lesson opened while something is shown starts from the beginning.
    if (lesson.current() || Image1->hasPicture())
        showStart();
    // The program starts from its task's right one; the lesson's changes
    // and its fault come after the numbers, which a random fault needs.
    startFaultHunt(nullptr);
    setChanging(false);
    setConstructing(false);
    setFillingChart(false);
    setTask(s.task.value_or(Task::Maximum));
    setProgram(Algorithm::of(state.task()));
    seed_ = s.seed;
    if (s.seed)
        random_.seed(*s.seed);
    if (s.values) {
        useOwnNumbers(*s.values);
    } else {
        useRandomNumbers();
        setCount(s.n.value_or(startCount_));
    }
    if (prediction_->on() != s.predict.value_or(false))
        prediction_->setOn(s.predict.value_or(false));
    setHighContrast(s.contrast.value_or(false));
    if (CheckBox1->isChecked() != s.fast.value_or(false))
        CheckBox1->click();
    setCommenting(s.comment.value_or(false));
    // The scaled view is made only when the zoom is not 100 %. A lesson
    // made at a big screen's zoom opens whole on a smaller one.
    const int zoom = std::min(s.zoom.value_or(100), zoomThatFits());
    if (scaled_ || zoom != 100)
        scaledWindow().setZoom(zoom);
    if (s.program)
        setProgram(applyChanges(state.task(), *s.program));
    if (s.change.value_or(false))
        setChanging(true);
    puzzleDistractors_ = s.distractors.value_or(2);
    chartEmptyBlocks_ = s.emptyBlocks.value_or(defaultEmptyBlocks());
    if (s.construct == kConstructProgram)
        setConstructing(true);
    else if (s.construct == kConstructChart)
        setFillingChart(true);
    if (s.fault && *s.fault == kRandomFault)
        startRandomFaultHunt();
    else if (s.fault)
        startFaultHunt(faultFromKey(*s.fault));
    locked_ = s.locked;
    updateLockedControls();
    startResults(s.results);
}

LessonSettings TForm1::lessonSettings(LessonFields locked) const
{
    LessonSettings s;
    s.task = state.task();
    if (!computation.OwnNumbers.empty()) {
        s.values = computation.OwnNumbers;
    } else {
        s.n = TrackBar1->value();
        s.seed = seed_;
    }
    s.predict = prediction_->on();
    s.zoom = scaled_ ? scaled_->zoom() : 100;
    s.contrast = highContrast_;
    s.fast = CheckBox1->isChecked();
    s.comment = commenting_;
    if (!resultsFolder_.isEmpty())
        s.results = resultsFolder_;
    s.change = changing_;
    if (changing_ && state.program.changed())
        s.program = changesOf(state.program);
    if (hunt_)
        s.fault = QString::fromLatin1(hunt_->fault().key);
    if (puzzle_)
        s.construct = QString(kConstructProgram);
    else if (chartPuzzle_)
        s.construct = QString(kConstructChart);
    s.distractors = puzzleDistractors_;
    s.emptyBlocks = chartEmptyBlocks_;
    s.locked = locked;
    return s;
}

QString TForm1::openLesson(const QString &path)
{
    const LessonParse parsed = readLessonFile(path);
    if (!parsed.error.isEmpty())
        return parsed.error;
    LessonSettings next = layered(schoolDefaults_, resultsBesideLesson(parsed.settings, path));
    if (!locked_.isEmpty())
        next = keepingLocked(next, lessonSettings(locked_));
    setLessonIdentity(path, parsed.bytes);
    applyLesson(next);
    setLessonName(QFileInfo(path).completeBaseName());
    return {};
}

void TForm1::setLessonName(const QString &name)
{
    lessonName_ = name;
    // As desktop programs show the open file; the designed title otherwise.
    setWindowTitle(name.isEmpty() ? kWindowTitle : QStringLiteral("%1 — %2").arg(name, kWindowTitle));
}

void TForm1::sayLocked(KeyAction action)
{
    QStringList names;
    for (LessonField f : kLessonFields)
        if (bindingOf(action).lockedBy.contains(f) && locked_.contains(f))
            names << LessonLockDialog::fieldName(f).toLower();
    const QString text = QStringLiteral("%1: %2").arg(lockedText(), names.join(QStringLiteral(", ")));
    notes.showText(text);
    announcer_->announce(text);
}

QString TForm1::saveLesson(const QString &path, LessonFields locked)
{
    // What the open lesson locks stays locked in any copy of it.
    return writeLessonFile(path, lessonSettings(locked | locked_));
}

bool TForm1::isLocked(KeyAction action) const
{
    KeyContext context;
    context.locked = locked_;
    return bindingOf(action).lockedIn(context);
}

void TForm1::setHighContrast(bool on)
{
    if (highContrast_ == on)
        return;
    highContrast_ = on;
    lesson.contrastChanged();
}

void TForm1::updateLockedControls()
{
    const auto lock = [](QWidget *control, bool locked) {
        control->setEnabled(!locked);
        control->setToolTip(locked ? lockedText() : QString());
        // Screen readers hear the reason before what the control does.
        const char *kOwn = "hmUnlockedDescription";
        if (!control->property(kOwn).isValid())
            control->setProperty(kOwn, control->accessibleDescription());
        const QString own = control->property(kOwn).toString();
        control->setAccessibleDescription(!locked ? own
                                          : own.isEmpty() ? lockedText()
                                                          : lockedText() + QStringLiteral(". ") + own);
    };
    lock(CheckBox1, locked_.contains(LessonField::Fast));
    // The track bar chooses how many of the lesson's numbers are used.
    lock(TrackBar1, locked_.contains(LessonField::N) || locked_.contains(LessonField::Values));
    if (changePanel_)
        for (const PointInfo &p : kPoints)
            if (QComboBox *box = changePanel_->choiceBox(p.point))
                lock(box, locked_.contains(LessonField::Program));
}

void TForm1::askToOpenLesson()
{
    const QString path = QFileDialog::getOpenFileName(dialogParent(), QStringLiteral("Otevřít lekci"), QString(),
                                                      QStringLiteral("Lekce (*.lekce);;Všechny soubory (*)"));
    if (path.isEmpty())
        return;
    const QString error = openLesson(path);
    if (!error.isEmpty())
        QMessageBox::warning(dialogParent(), QStringLiteral("Otevřít lekci"), error);
}

void TForm1::askToSaveLesson()
{
    LessonLockDialog locks(locked_, dialogParent());
    if (locks.exec() != QDialog::Accepted)
        return;
    QString path = QFileDialog::getSaveFileName(dialogParent(), QStringLiteral("Uložit lekci"),
                                                QStringLiteral("lekce.%1").arg(kLessonSuffix),
                                                QStringLiteral("Lekce (*.lekce)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().compare(kLessonSuffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + kLessonSuffix;
    const QString error = saveLesson(path, locks.locked());
    if (!error.isEmpty())
        QMessageBox::warning(dialogParent(), QStringLiteral("Uložit lekci"), error);
}
