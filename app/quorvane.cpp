#include "app/Unit1.h"
#include "platform/gui/application.h"
#include "platform/gui/layout_font.h"
#include "platform/gui/style.h"

int main(int argc, char **argv)
{
    Application application(argc, argv);
    platform::addLayoutFont();
    application.closeWindowsOnTerminationSignals();
    platform::trySetStyle(QStringLiteral("Metropolis UI Blue"));
    // Built hidden; its creation event loads the settings, so it first shows where it was.
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
