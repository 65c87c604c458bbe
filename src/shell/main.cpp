#include "maintenance/Constants.General.h"
#include "shell/Main.SingleInstance.h"
#include "shell/Main.Startup.h"
#include "shell/UI.Application.h"
#include "shell/UI.Dialogs.h"
#include "shell/UI.Main.h"

#include <QTimer>

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.setApplicationDisplayName(kProgramTitle);
    const QStringList args = app.arguments().mid(1);
    const TAppFolders folders = TAppFolders::Resolve(app.applicationDirPath());

    // A second start hands its arguments to the running instance and ends before any start-up step.
    TSingleInstance instance(folders.AppDataFolder);
    if (!instance.Start(args))
        return 0;

    TWidgetInteraction interaction;
    app.SetInteraction(&interaction);
    TMainForm mainForm(interaction, folders);
    interaction.SetParentWindow(&mainForm);
    mainForm.FormCreate(args);
    QObject::connect(&instance, &TSingleInstance::CmdLineReceived, &mainForm,
                     &TMainForm::JvAppInstances1CmdLineReceived);
    if (mainForm.TerminateRequested())
        return 0;
    mainForm.show();
    // Lets the start-up benchmark measure a cold start up to the shown window.
    if (qEnvironmentVariableIsSet("NORVAN_QUIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
