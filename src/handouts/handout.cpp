#include "handouts/handout.h"

#include "main/unit1.h"
#include "platform/random.h"
#include "platform/scheduler.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The window on a virtual clock with the numbers of the request.
struct Run
{
    VirtualTime time;
    Random random;
    std::unique_ptr<TForm1> form;
    std::vector<int> values;

    explicit Run(const HandoutRequest &r)
    {
        if (r.seed)
            random.seed(*r.seed);
        form = std::make_unique<TForm1>(time.scheduler(), random);
        form->show();
        if (r.values) {
            values = *r.values;
            form->useOwnNumbers(values);
        } else {
            form->TrackBar1->setValue(r.count.value_or(7));
        }
        form->Button3Click();
    }

    bool step()
    {
        if (!form->Button4->isEnabled())
            return false;
        form->Button4Click();
        return true;
    }
};

HandoutResult failure(int code, const QString &line) { return {code, line}; }

HandoutResult save(const QString &path, const QByteArray &bytes)
{
    // Written beside the target and renamed at the end: a failure never
    // leaves half a file, and a file already there stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(1, QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        return failure(1, QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()));
    return {};
}

HandoutResult writePng(const HandoutRequest &request)
{
    Run run(request);
    int taken = 0;
    while ((!request.step || taken < *request.step) && run.step())
        ++taken;
    // Let the arrow blink once where the step left it blinking.
    run.time.advanceBy(250);
    const QImage picture = run.form->grab().toImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return failure(1, QStringLiteral("Obrázek okna se nepodařilo převést do PNG."));
    return save(request.path, bytes);
}

} // namespace

HandoutResult writeHandout(const HandoutRequest &request)
{
    const QString suffix = QFileInfo(request.path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return writePng(request);
    return failure(2, QStringLiteral("--export: neznámá přípona %1; umím .png, .pdf a .gif.")
                          .arg(suffix.isEmpty() ? QStringLiteral("(žádná)") : QStringLiteral("„.%1“").arg(suffix)));
}
