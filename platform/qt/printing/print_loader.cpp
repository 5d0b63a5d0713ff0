// Qt Print Support comes in with the print module, the first time anything prints or sets up a
// page.
#include "platform/qt/printing/print_module.h"
#include "platform/qt/system/module_loading.h"
#include "platform/qt/system/system_path.h"
#include "platform/system/whole_file.h"

const PrintCalls* PrintModule() {
    static const PrintHost host{WriteWholeFile, FolderOfFileIsThere};
    return FirstUseModule<PrintCalls>("print", &host);
}
