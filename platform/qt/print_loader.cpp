// Qt Print Support comes in with the print module, the first time anything prints or sets up a
// page.
#include "platform/qt/module_loading.h"
#include "platform/qt/print_module.h"
#include "platform/qt/system_path.h"
#include "platform/whole_file.h"

const PrintCalls* PrintModule() {
    static const PrintHost host{WriteWholeFile, FolderOfFileIsThere};
    return FirstUseModule<PrintCalls>("print", &host);
}
