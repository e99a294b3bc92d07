#pragma once

#include "appservices.h"
#include "gpgwin.h"
#include "keymgmt.h"
#include "testsupport.h"
#include "uncertifiedwarning.h"

#include <memory>

// Widget tests: the services of the test's portable folder, built as main() builds them. Their
// fixture keys are not certified: the question before encrypting to such a key is left out,
// except where a test asks for it again (UncertifiedWarning::setAskedInThisProcess(true)).
namespace TestSupport {

std::unique_ptr<AppServices> makeServices();

// Opens key management from the main window, as its menu does; null when none opened.
KeyMgmt *openKeyManagement(GpgWin &window);

// The main window on services of its own, which end after it.
class ServicesHolder
{
protected:
    ServicesHolder() : held(appDir()) { UncertifiedWarning::setAskedInThisProcess(false); }
    AppServices held;
};

class MainWindow : private ServicesHolder, public GpgWin
{
public:
    MainWindow() : GpgWin(held) {}
};

} // namespace TestSupport
