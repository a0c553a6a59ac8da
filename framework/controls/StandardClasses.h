#pragma once
// The framework's own control classes, registered for the form reader, which
// makes the components of a stored form by their class names.
namespace fw {

// Registers TForm, TPanel, TLabel, TButton, TBitBtn and TListBox; calling it
// again does no harm.
void RegisterStandardClasses();

} // namespace fw
