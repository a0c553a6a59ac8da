#pragma once

namespace fw {

// Registers the framework's own component classes (forms, panels, labels,
// buttons, list boxes, data sources, data sets, fields) so that stored forms
// can name them. Calling it again does no harm.
void RegisterStandardClasses();

} // namespace fw
