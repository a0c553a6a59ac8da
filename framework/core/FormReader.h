#pragma once
// Reading a text form (as WriteComponentText writes it) into components.
//
// While a form is read, every component read carries csLoading and
// csReading. Components inside the root's block are made with the root as
// owner, named, and handed to the component whose block holds them
// (ReadChild). Properties go through their published setters; references to
// components are resolved once the whole text is read; then each component
// read gets Loaded, in the order read.
//
// A malformed text raises EReadError "Line <n>: <problem>", and what the read
// made is deleted again.
#include <string>

namespace fw {

class TComponent;

// Makes the root of the class the text names (registered with RegisterClass)
// with `owner` as its owner, reads it and returns it.
TComponent* ReadComponentText(const std::string& text, TComponent* owner);

// Reads into an existing root, as a form does with its embedded stored form;
// the text must be of the root's class or of an ancestor's. A root without a
// name takes the text's (numbered, as Form1_1, when its owner already holds
// that name). On an error the components made by this read are deleted; the
// root's properties set so far keep their new values.
void ReadComponentInto(const std::string& text, TComponent& root);

} // namespace fw
