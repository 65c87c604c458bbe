#include "base/Constants.General.h"
#include "shell/Main.Session.h"
#include "shell/Main.SingleInstance.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.Application.h"
#include "shell/ui/UI.Main.h"
#include "shell/ui/UI.Program.h"
#include "shell/ui/UI.QuitWhenExposed.h"
#include "shell/ui/UI.UserInteraction.h"

#include <QWindow>

int main(int argc, char** argv)
{
    TStartup::CacheLocalTimeZone();
    TApplication app(argc, argv);
    app.setApplicationDisplayName(kProgramTitle);
    // Both skins use this style; set before the first widget, so no widget is polished twice.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Made absolute here: a running instance would read a relative one against its own folder.
    const QStringList args = TStartup::AbsoluteFileArguments(app.arguments().mid(1));
    const TAppFolders folders = TAppFolders::Resolve(app.applicationDirPath());

    // A second start hands its arguments to the running instance and ends before any start-up step.
    TSingleInstance instance(folders.AppDataFolder);
    if (!instance.Start(args))
        return 0;

    TWidgetInteraction interaction;
    app.SetInteraction(&interaction);
    // The run first, then the list of videos, then the window that shows them; the window goes
    // first at the end.
    TProgram program(interaction, folders);
    TMainForm& mainForm = program.Form();
    interaction.SetParentWindow(&mainForm);
    program.Start(args);
    QObject::connect(&instance, &TSingleInstance::CmdLineReceived, &mainForm,
                     &TMainForm::JvAppInstances1CmdLineReceived);
    if (program.Session().TerminateRequested())
        return 0;
    mainForm.show();
    // Lets the tests and the start-up benchmark start the program up to its window on the screen.
    TQuitWhenExposed quitWhenExposed;
    if (qEnvironmentVariableIsSet("NORVAN_QUIT_AFTER_SHOW") && mainForm.windowHandle())
        mainForm.windowHandle()->installEventFilter(&quitWhenExposed);
    return app.exec();
}
