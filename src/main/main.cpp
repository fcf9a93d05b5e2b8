#include "main/unit1.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/realtime.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    RealTimeDriver timers;
    Random random;
    TForm1 form(timers.scheduler(), random);
    form.show();
    return app.exec();
}
