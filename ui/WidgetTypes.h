#pragma once
// Registers the widgets' component and designer-data types by the names
// templates and content files use. Safe to call more than once.
namespace TARN::UI {
void RegisterWidgetTypes();
}
