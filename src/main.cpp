/*
 * Starts the Qt application, builds the platform services and the Program that owns the forms,
 * shows Form1 and runs the event loop.
 */
#include "app/Form1.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "runtime/Fonts.h"
#include "runtime/Program.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    // Keeps the event loop running while no window is visible, which happens between unloading one
    // form and showing the next. exec returns only when quit is requested.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    fonts::installFaceMapping();

    MessageBoxDialogs dialogs;
    // The shell and the file service each get their own DriveMap.
    DesktopShell shell{DriveMap()};
    DiskFiles files{DriveMap()};
    Platform platform{dialogs, shell, files};
    // Locals are destroyed in reverse order of declaration: program first, then platform, then the
    // services it was built from.
    Program program(platform);

    program.forms.show<Form1>();
    return QApplication::exec();
}
