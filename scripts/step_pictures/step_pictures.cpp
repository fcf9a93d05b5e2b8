// Writes what the window shows at every step of its three presentations, and
// a fingerprint of every quarter second of a computation run by its timer,
// into a folder: scripts/compare_steps.sh runs it on two commits and
// compares the folders byte for byte. Uses only what every version of the
// window has: its constructor, its buttons and grab().

#include "main/unit1.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: step_pictures FOLDER\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    VirtualTime time;
    Random random;
    random.seed(2026);
    TForm1 form(time.scheduler(), random);
    form.show();

    int saved = 0;
    const auto save = [&](const QString &name) {
        if (!form.grab().toImage().save(out.filePath(name + QStringLiteral(".png"))))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        ++saved;
    };
    save(QStringLiteral("start"));
    const struct
    {
        const char *name;
        QPushButton *start, *step;
    } presentations[] = {{"construction", form.Button1, form.Button6},
                         {"walkthrough", form.Button2, form.Button5},
                         {"computation", form.Button3, form.Button4}};
    for (const auto &p : presentations) {
        p.start->click();
        save(QStringLiteral("%1-00").arg(QLatin1String(p.name)));
        for (int k = 1; p.step->isEnabled() && k < 100; ++k) {
            p.step->click();
            save(QStringLiteral("%1-%2").arg(QLatin1String(p.name)).arg(k, 2, 10, QLatin1Char('0')));
        }
    }

    // The computation on its own timer, fast and slow: when each frame
    // changes shows the timings too.
    QFile file(out.filePath(QStringLiteral("timeline.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream timeline(&file);
    for (bool fast : {true, false}) {
        if (form.CheckBox1->isChecked() != fast)
            form.CheckBox1->click();
        form.Button3->click();
        QByteArray last;
        for (int quarter = 0; quarter < 4 * 160; ++quarter) {
            time.advanceBy(250);
            const QImage image = form.grab().toImage();
            const QByteArray hash = QCryptographicHash::hash(
                QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1).toHex();
            if (hash != last)
                timeline << (fast ? "fast " : "slow ") << time.nowMs() << ' ' << hash << '\n';
            last = hash;
        }
    }
    std::printf("%d pictures\n", saved);
    return 0;
}
