#pragma once

#include "appservices.h"
#include "gpgwin.h"
#include "keymgmt.h"
#include "testsupport.h"

#include <memory>

// Widget tests: the services of the test's portable folder, built as main() builds them.
namespace TestSupport {

std::unique_ptr<AppServices> makeServices();

// Opens key management from the main window, as its menu does; null when none opened.
KeyMgmt *openKeyManagement(GpgWin &window);

// The main window on services of its own, which end after it.
class ServicesHolder
{
protected:
    ServicesHolder() : held(appDir()) {}
    AppServices held;
};

class MainWindow : private ServicesHolder, public GpgWin
{
public:
    MainWindow() : GpgWin(held) {}
};

} // namespace TestSupport
