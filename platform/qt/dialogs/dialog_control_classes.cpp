// Every control class a dialog template may name, one line each.
#include "platform/qt/dialogs/dialog_controls.h"

#include <vector>

// Each object is defined in its control's own file. A new class needs a declaration here and an
// entry in the list below.
extern const DialogControlClass ButtonControlClass;
extern const DialogControlClass EditControlClass;
extern const DialogControlClass ListBoxControlClass;
extern const DialogControlClass StaticControlClass;

const DialogControlClass* FindDialogControlClass(const QString& name) {
    // Only addresses are stored, so the order in which the files' objects are initialised does not
    // matter.
    static const std::vector<const DialogControlClass*> classes = {
        &ButtonControlClass,
        &EditControlClass,
        &ListBoxControlClass,
        &StaticControlClass,
    };
    for (const DialogControlClass* controlClass : classes) {
        if (name.compare(QStringView(controlClass->name), Qt::CaseInsensitive) == 0) {
            return controlClass;
        }
    }
    return nullptr;
}
