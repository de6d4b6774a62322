// Creates the one QApplication of the program on first need.
#include "pm/gpi/detail/application.h"

#include <QApplication>

namespace pm::detail {

void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // Qt keeps references to both for the application's life.
    static int argc = 1;
    static char name[] = "gridora";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

}  // namespace pm::detail
