#include "faults/fault_panel.h"

#include "platform/side_panel.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

FaultPanel::FaultPanel(QWidget *parent) : QFrame(parent)
{
    QVBoxLayout *layout = setUpSidePanel(this, QString(), &title_);
    layout->setSpacing(3);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    lines_ = new QListWidget(this);
    // Whole lines, wrapped in the narrow panel: a cut line could hide the fault.
    lines_->setTextElideMode(Qt::ElideNone);
    lines_->setWordWrap(true);
    lines_->setResizeMode(QListView::Adjust);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lines_, &QListWidget::itemActivated, this, [this] {
        if (onGuess && selectedLine() > 0)
            onGuess(selectedLine());
    });
    connect(lines_, &QListWidget::itemSelectionChanged, this, [this] {
        guess_->setEnabled(hunt_ && !hunt_->over() && selectedLine() > 0);
    });
    layout->addWidget(lines_, 1);
    // Even where a lesson fixes the numbers: its numbers may not show the fault.
    try_ = addSidePanelButton(this, layout);
    connect(try_, &QPushButton::clicked, this, [this] {
        if (onTry)
            onTry();
    });
    guess_ = addSidePanelButton(this, layout);
    connect(guess_, &QPushButton::clicked, this, [this] {
        if (onGuess && selectedLine() > 0)
            onGuess(selectedLine());
    });
    reveal_ = addSidePanelButton(this, layout);
    connect(reveal_, &QPushButton::clicked, this, [this] {
        if (onReveal)
            onReveal();
    });
    feedback_ = addSidePanelFeedback(this, layout);
    retranslate();
    hide();
}

void FaultPanel::retranslate()
{
    //: fixed: 123 px, bold
    setSidePanelTitle(this, title_, tr("Najdi chybu"));
    hint_->setText(tr("V programu je jedna chyba. Spusťte ho na různých číslech, pak vyberte řádek s chybou."));
    lines_->setAccessibleName(tr("Řádky programu"));
    //: fixed: 121 px
    guess_->setText(tr("Tady je chyba"));
    //: fixed: 121 px
    reveal_->setText(tr("Ukázat chybu"));
    //: fixed: 121 px; opens "Porovnat se správným" for the program with the fault
    try_->setText(tr("Zkusit na číslech…"));
    try_->setAccessibleDescription(tr("Program s chybou a správný program na číslech, která chyby prozrazují"));
    describeLines();
    if (hunt_)
        setAccessibleDescription(hunt_->outcome());
}

void FaultPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void FaultPanel::showHunt(const FaultHunt &hunt, const QStringList &lines, const QString &feedback)
{
    hunt_ = hunt;
    showLines(lines);
    guess_->setEnabled(!hunt.over() && selectedLine() > 0);
    reveal_->setEnabled(!hunt.over());
    feedback_->setText(feedback);
    // While the pupil hunts the lines need the room; once the fault is
    // found or shown, its explanation does, read without scrolling.
    auto *panel = static_cast<QBoxLayout *>(layout());
    auto *feedbackArea = findChild<QScrollArea *>();
    feedbackArea->setVisible(!feedback.isEmpty());
    panel->setStretchFactor(lines_, hunt.over() ? 1 : 3);
    panel->setStretchFactor(feedbackArea, hunt.over() ? 4 : 1);
    setAccessibleDescription(hunt.outcome());
}

void FaultPanel::showLines(const QStringList &lines)
{
    const int selected = selectedLine();
    lines_->clear();
    for (int k = 1; k <= lines.size(); ++k) {
        auto *item = new QListWidgetItem(QStringLiteral("%1: %2").arg(k).arg(lines[k - 1].trimmed()), lines_);
        item->setToolTip(lines[k - 1].trimmed());
    }
    describeLines();
    // Nothing chosen until the pupil chooses: a line chosen in advance
    // would be a guess the pupil did not make.
    selectLine(selected);
}

// Each line as a screen reader says it: "řádek 9: if p[i] > max then".
void FaultPanel::describeLines()
{
    for (int k = 1; k <= lines_->count(); ++k) {
        QListWidgetItem *item = lines_->item(k - 1);
        item->setData(Qt::AccessibleTextRole, tr("řádek %1: %2").arg(k).arg(item->toolTip()));
    }
}

void FaultPanel::selectLine(int line)
{
    if (line >= 1 && line <= lines_->count())
        lines_->setCurrentRow(line - 1);
    else
        lines_->setCurrentRow(-1);
}

int FaultPanel::selectedLine() const
{
    // The focus alone makes a row current without choosing it.
    const QList<QListWidgetItem *> chosen = lines_->selectedItems();
    return chosen.isEmpty() ? 0 : lines_->row(chosen.front()) + 1;
}

QString FaultPanel::feedback() const { return feedback_->text(); }
