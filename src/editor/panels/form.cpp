/*
 * Wires each field it makes to AfterEdit, which refreshes the whole form before announcing the
 * edit, so listeners find it already up to date.
 */
#include "editor/panels/form.h"

namespace varnholt {

Field* Form::NewField() {
    auto* field = new Field(this);
    connect(field, &Field::Edited, this, &Form::AfterEdit);
    return field;
}

void Form::AfterEdit() {
    Refresh();
    emit Edited();
}

QStringList Form::SideNames() const {
    return {QString::fromStdString(mission_.teams.GetName(AXIS)),
            QString::fromStdString(mission_.teams.GetName(ALLIED))};
}

}  // namespace varnholt
